/*
 * Keeps one process-wide pointer to the current haptics device and falls back to a static null
 * device while that pointer is null, so Device() has a reference to return in either case. The
 * pointer is borrowed: a device must be replaced or cleared here before it is destroyed.
 */
#include "engine/haptics/HapticsDevice.h"

namespace shelter {
namespace {

NullHapticsDevice& NullDevice() {
  static NullHapticsDevice device;
  return device;
}

IHapticsDevice* installed = nullptr;

}  // namespace

std::string_view HapticKindName(HapticKind kind) {
  switch (kind) {
    case HapticKind::Selection: return "Selection";
    case HapticKind::Success: return "Success";
    case HapticKind::Warning: return "Warning";
    case HapticKind::Failure: return "Failure";
    case HapticKind::LightImpact: return "LightImpact";
    case HapticKind::MediumImpact: return "MediumImpact";
    case HapticKind::HeavyImpact: return "HeavyImpact";
    case HapticKind::RigidImpact: return "RigidImpact";
    case HapticKind::SoftImpact: return "SoftImpact";
    case HapticKind::None: return "None";
  }
  return "Unknown";
}

namespace Haptics {

IHapticsDevice& Device() { return installed ? *installed : NullDevice(); }

void SetDevice(IHapticsDevice* device) { installed = device; }

}  // namespace Haptics

// Nested scopes must end in reverse order, since each puts back the pointer it found at its start.
ScopedHapticsDevice::ScopedHapticsDevice(IHapticsDevice& device) : previous_(installed) { installed = &device; }

ScopedHapticsDevice::~ScopedHapticsDevice() { installed = previous_; }

}  // namespace shelter
