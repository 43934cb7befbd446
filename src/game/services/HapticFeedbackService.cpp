/*
 * Passes haptic calls on to Haptics::Device() and keeps the player's choice in the preference
 * store. Only DoHaptic is held back by that choice and by the support flag; StopAllHaptics and
 * InternalCallVibrate go straight to the device. The hapticsEnabledByUser field mirrors the last
 * value read or written, while decisions go by the store.
 */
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

void HapticFeedbackService::Initialize() {
  isHapticsSupported = Haptics::Device().IsSupported();
  Log::Infof("{}{}", kInitializedLine, isHapticsSupported ? "True" : "False");
}

void HapticFeedbackService::DoHaptic(HapticKind type) {
  if (!HapticsEnabledByUser()) return;
  if (!isHapticsSupported) return;
  try {
    Haptics::Device().Play(type, HapticPlayOptions{});
  } catch (const std::exception& e) {
    Log::Exception(e);
  }
}

void HapticFeedbackService::StopAllHaptics() {
  try {
    Haptics::Device().StopAll();
  } catch (const std::exception& e) {
    Log::Exception(e);
  }
}

void HapticFeedbackService::InternalCallVibrate() {
  try {
    Haptics::Device().Vibrate();
  } catch (const std::exception& e) {
    Log::Exception(e);
  }
}

}  // namespace shelter::game
