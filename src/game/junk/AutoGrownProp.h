#pragma once
// Decorations that appear when a zone is clean: on at their authored scale from the start
// when the zone is already clean, otherwise off until it becomes clean, then popping in
// from zero scale and growing to their authored scale.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <vector>

namespace shelter {
class Transform;
}

namespace shelter::game {

class JunkZone;

class AutoGrownProp final : public Component {
 public:
  // Editor-set.
  std::vector<Transform*> targets;
  JunkZone* junkZone = nullptr;
  float duration = 1.f;  // seconds

  void Start() override;
  void OnDestroy() override;

  // Each target in turn: remember its scale, set it to zero, switch it on and grow it back
  // over `duration` seconds (at once when `instant`).
  void Show(bool instant);

 private:
  void OnZoneBecameClean() { Show(false); }

  WeakRef<JunkZone> subscribedZone;
};

}  // namespace shelter::game
