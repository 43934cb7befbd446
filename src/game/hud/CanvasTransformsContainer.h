#pragma once
// HUD anchor points that world effects aim at: where flying stars and coins end.
#include "engine/core/Component.h"

#include <glm/vec3.hpp>

namespace shelter {
class Canvas;
class RectTransform;
}  // namespace shelter

namespace shelter::game {

class CanvasTransformsContainer final : public Component {
 public:
  // Editor-set.
  Canvas* canvas = nullptr;
  float depth = 10.f;
  RectTransform* starsPivot = nullptr;
  RectTransform* coinsPivot = nullptr;

  RectTransform* StarsPivot() const { return starsPivot; }
  RectTransform* CoinsPivot() const { return coinsPivot; }

  // The world point the main camera sees at `starsPivot`'s screen point, `depth` in front
  // of it; the origin without a pivot or a main camera.
  glm::vec3 StarsWorldTargetPosition() const;
};

}  // namespace shelter::game
