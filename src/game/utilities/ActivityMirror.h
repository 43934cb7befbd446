#pragma once
// Keeps `target` active exactly while `source` is active in the hierarchy: a world object
// that shows only while some other object (a HUD hint, say) is shown, without either
// knowing of the other. It looks once a frame, after the frame's updates.
#include "engine/core/Component.h"

namespace shelter {
class GameObject;
}

namespace shelter::game {

class ActivityMirror final : public Component {
 public:
  // Editor-set.
  GameObject* source = nullptr;
  GameObject* target = nullptr;

  void Start() override;
  void LateUpdate() override;

 private:
  void Follow();
};

}  // namespace shelter::game
