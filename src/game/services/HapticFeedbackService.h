#pragma once
// Short haptic effects at a few moments of play, behind the player's on/off choice kept in
// the "haptics" preference (1 on, -1 off, missing on). A static service reached by name.
// Device errors are logged as exceptions and never reach gameplay.
#include "engine/core/Callback.h"
#include "engine/haptics/HapticsDevice.h"

#include <string_view>

namespace shelter::game {

class HapticFeedbackService {
 public:
  static constexpr std::string_view kPreferenceKey = "haptics";
  static constexpr int kOn = 1;
  static constexpr int kOff = -1;
  static constexpr std::string_view kInitializedLine = "Haptics service initialized. Haptic enabled state is ";

  HapticFeedbackService() = delete;

  // Reads the preference each time, so a change from the settings takes effect at once.
  static bool HapticsEnabledByUser();
  static void HapticsEnabledByUser(bool enabled);
  // Raised with the choice each time it is written, so every switch showing it (the HUD's,
  // the settings panel's) shows the same.
  static Multicast<bool>& HapticsChanged();

  // Once per run, after the first scene has loaded: asks the device for support.
  static void Initialize();
  static bool IsHapticsSupported() { return isHapticsSupported; }

  static void DoHaptic(HapticKind type);
  static void StopAllHaptics();
  static void InternalCallVibrate();

 private:
  static bool isHapticsSupported;
  static bool hapticsEnabledByUser;
};

}  // namespace shelter::game
