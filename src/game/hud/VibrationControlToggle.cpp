#include "game/hud/VibrationControlToggle.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Toggle.h"
#include "game/services/HapticFeedbackService.h"

namespace shelter::game {

void VibrationControlToggle::Start() {
  Toggle* toggle = controlToggle.Get();
  if (!toggle) {
    Log::Errorf("VibrationControlToggle \"{}\" has no controlToggle", gameObject().path());
    return;
  }
  // Showing the stored choice is not a choice of the player: nothing is written back.
  toggle->SetIsOnWithoutNotify(HapticFeedbackService::HapticsEnabledByUser());
  toggle->onValueChanged.Add(CallbackKey::Tag(this), [this, toggle](bool) { ToggleValueChanged(*toggle); });
  // Another switch of the same choice (the settings panel's) changed it.
  HapticFeedbackService::HapticsChanged().Add(CallbackKey::Tag(this), [this](bool enabled) {
    if (Toggle* shown = controlToggle.Get()) shown->SetIsOnWithoutNotify(enabled);
  });
  subscribed = true;
}

void VibrationControlToggle::OnDestroy() {
  if (!subscribed) return;
  HapticFeedbackService::HapticsChanged().Remove(CallbackKey::Tag(this));
  if (Toggle* toggle = controlToggle.Get()) toggle->onValueChanged.Remove(CallbackKey::Tag(this));
}

void VibrationControlToggle::ToggleValueChanged(const Toggle& toggle) {
  audio::AudioSystem::Of(scene()).PlayEffect(clickSound, transform().position());
  HapticFeedbackService::HapticsEnabledByUser(toggle.isOn);
}

}  // namespace shelter::game
