#include "engine/haptics/RumbleDevice.h"

namespace shelter {

RumbleDevice::Pulse RumbleDevice::PulseFor(HapticKind kind) {
  // Light kinds use the small motor, impacts the big one; the notifications (success,
  // warning, failure) are a little longer, as a phone's patterns are.
  switch (kind) {
    case HapticKind::Selection: return {0, 12000, 30};
    case HapticKind::Success: return {9000, 30000, 120};
    case HapticKind::Warning: return {20000, 20000, 150};
    case HapticKind::Failure: return {36000, 12000, 200};
    case HapticKind::LightImpact: return {6000, 22000, 40};
    case HapticKind::MediumImpact: return {20000, 28000, 60};
    case HapticKind::HeavyImpact: return {45000, 20000, 80};
    case HapticKind::RigidImpact: return {14000, 45000, 35};
    case HapticKind::SoftImpact: return {16000, 6000, 70};
    case HapticKind::None: return {};
  }
  return {};
}

void RumbleDevice::Play(HapticKind kind, const HapticPlayOptions& /*options*/) {
  const Pulse pulse = PulseFor(kind);
  if (pulse.milliseconds == 0 || !motor_.connected()) return;
  motor_.Rumble(pulse);
}

void RumbleDevice::StopAll() {
  if (motor_.connected()) motor_.Rumble({});
}

void RumbleDevice::Vibrate() {
  if (motor_.connected()) motor_.Rumble({30000, 30000, 400});
}

}  // namespace shelter
