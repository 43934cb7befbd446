#pragma once
// The player's haptics switch: shows the stored choice and stores every change.
#include "engine/audio/SoundEffect.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace shelter {
class Toggle;
}

namespace shelter::game {

class VibrationControlToggle final : public Component {
 public:
  // Editor-set.
  WeakRef<Toggle> controlToggle;
  // Played on each change the player makes.
  audio::SoundEffect clickSound;

  void Start() override;
  void OnDestroy() override;

  void ToggleValueChanged(const Toggle& toggle);

 private:
  bool subscribed = false;
};

}  // namespace shelter::game
