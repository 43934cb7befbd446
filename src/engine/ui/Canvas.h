#pragma once
// A screen-overlay canvas: the root of a UI tree, whose RectTransform covers the whole
// screen at one pixel per unit. Canvases draw (and take the pointer) in ascending
// sortingOrder; among equal orders the one enabled later is on top.
#include "engine/core/Component.h"

namespace shelter {

class RectTransform;

class Canvas : public Component {
 public:
  int sortingOrder = 0;

  void OnEnable() override;
  void OnDisable() override;

  RectTransform* rectTransform() const;
};

}  // namespace shelter
