#pragma once
// The screen-overlay rectangle every world control is parented under, one per scene.
#include "engine/core/Component.h"

namespace shelter {
class RectTransform;
}

namespace shelter::game {

class WorldControlsContainer final : public Component {
 public:
  void Awake() override;

  // Null when the container's object has no UI rectangle (logged when it wakes).
  RectTransform* CurrentRectTranform() const;
};

}  // namespace shelter::game
