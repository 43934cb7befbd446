#include "game/services/HapticFeedbackService.h"

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"

#include <exception>

namespace shelter::game {

// Support is assumed until Initialize asks the device, so an effect requested earlier is still
// tried.
bool HapticFeedbackService::isHapticsSupported = true;
bool HapticFeedbackService::hapticsEnabledByUser = true;

bool HapticFeedbackService::HapticsEnabledByUser() {
  hapticsEnabledByUser = Preferences::Current().GetInt(kPreferenceKey, kOn) > 0;
  return hapticsEnabledByUser;
}

void HapticFeedbackService::HapticsEnabledByUser(bool enabled) {
  Preferences::Current().SetInt(kPreferenceKey, enabled ? kOn : kOff);
  hapticsEnabledByUser = enabled;
  // Raised after the store and the field are both updated, so a listener that asks again gets the
  // new choice.
  HapticsChanged().Invoke(enabled);
}

Multicast<bool>& HapticFeedbackService::HapticsChanged() {
  static Multicast<bool> changed;
  return changed;
}

namespace {

// Runs one call to the device; whatever it throws is logged and swallowed, so a failing
// device (throwing anything at all) never reaches play.
template <class F>
void Guarded(F&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    Log::Exception(e);
  } catch (...) {
    Log::Error("Exception: unknown error in the haptics device");
  }
}

}  // namespace

void HapticFeedbackService::Initialize() {
  bool supported = false;  // a device that cannot say is taken for one without haptics
  Guarded([&] { supported = Haptics::Device().IsSupported(); });
  isHapticsSupported = supported;
  Log::Infof("{}{}", kInitializedLine, isHapticsSupported ? "True" : "False");
}

void HapticFeedbackService::DoHaptic(HapticKind type) {
  if (!HapticsEnabledByUser()) return;
  if (!isHapticsSupported) return;
  Guarded([&] { Haptics::Device().Play(type, HapticPlayOptions{}); });
}

void HapticFeedbackService::StopAllHaptics() {
  Guarded([] { Haptics::Device().StopAll(); });
}

void HapticFeedbackService::InternalCallVibrate() {
  Guarded([] { Haptics::Device().Vibrate(); });
}

}  // namespace shelter::game
