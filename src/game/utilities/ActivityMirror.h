#pragma once
// Keeps `target` active exactly while one of `sources` is active in the hierarchy: a world
// object that shows only while a HUD hint shows, a banner that shows while any level's
// celebration camera has the view, without either side knowing of the other. It looks
// once a frame, after the frame's updates.
#include "engine/core/Component.h"

#include <vector>

namespace shelter {
class GameObject;
}

namespace shelter::game {

class ActivityMirror final : public Component {
 public:
  // Editor-set.
  std::vector<GameObject*> sources;
  GameObject* target = nullptr;

  void Start() override;
  void LateUpdate() override;

  // Whether one of the sources is active.
  bool AnySourceActive() const;

 private:
  void Follow();
};

}  // namespace shelter::game
