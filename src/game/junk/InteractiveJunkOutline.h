#pragma once
// Outlines a junk while the hero is within reach but still moving, so the player sees what
// standing still would start. It follows the junk's WaitHeroStop as it changes rather than
// polling it each frame: a shelter holds thousands of junk and only one can be waiting.
#include "engine/core/Component.h"

namespace shelter {
class Outline;
}

namespace shelter::game {

class InteractiveJunk;

class InteractiveJunkOutline final : public Component {
 public:
  // Editor-set.
  InteractiveJunk* interactiveJunk = nullptr;
  Outline* outlinable = nullptr;

  void Awake() override;
  void OnDestroy() override;

 private:
  void Follow();

  bool subscribed = false;
};

}  // namespace shelter::game
