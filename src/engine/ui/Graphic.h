#pragma once
// Something the front end draws inside a RectTransform (an image or a label). Only
// graphics are hit by the pointer, and only while raycastTarget is set.
#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace shelter {

class RectTransform;
class SpriteSheet;

class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;

  RectTransform* rectTransform() const;
  // The colour the front end draws with: `color` with its alpha scaled by the groups above.
  Color EffectiveColor() const;
  // The scene's sprite sheet, or none before any canvas system exists.
  const SpriteSheet* sprites() const;
};

}  // namespace shelter
