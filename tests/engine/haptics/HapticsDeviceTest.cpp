/*
 * Pins down how the shared haptics device is swapped and restored, and what the recording device
 * keeps when its calls throw. ScopedHapticsDevice installs a device for its own lifetime and then
 * puts the previous one back, so nested scopes have to end innermost first.
 */
#include "engine/haptics/HapticsDevice.h"
#include "engine/haptics/RecordingHapticsDevice.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace shelter {
namespace {

// Device() gives a usable object even when none is installed, so callers may play without asking
// first.
TEST(HapticsDeviceTest, WithoutAnInstalledDeviceNothingIsSupported) {
  EXPECT_FALSE(Haptics::Device().IsSupported());
  EXPECT_NO_THROW(Haptics::Device().Play(HapticKind::HeavyImpact, {}));
}

TEST(HapticsDeviceTest, ScopedDevicesNestAndRestore) {
  RecordingHapticsDevice outer;
  {
    ScopedHapticsDevice a(outer);
    EXPECT_EQ(&Haptics::Device(), &outer);
    // Declared outside the inner scope, so its recording can still be read after the outer device
    // is back.
    RecordingHapticsDevice inner;
    {
      ScopedHapticsDevice b(inner);
      Haptics::Device().Play(HapticKind::Success, {});
    }
    EXPECT_EQ(&Haptics::Device(), &outer);
    EXPECT_EQ(inner.played().size(), 1u);
    EXPECT_TRUE(outer.played().empty());
  }
  EXPECT_FALSE(Haptics::Device().IsSupported());
}

TEST(HapticsDeviceTest, RecordingDeviceRecordsEvenWhenItFails) {
  RecordingHapticsDevice device;
  device.Play(HapticKind::SoftImpact, HapticPlayOptions{true, true, 2});
  device.failing = true;
  EXPECT_THROW(device.Play(HapticKind::Warning, {}), std::runtime_error);
  EXPECT_THROW(device.StopAll(), std::runtime_error);
  EXPECT_THROW(device.Vibrate(), std::runtime_error);
  // The call that threw is counted too: recording comes before the failure.
  ASSERT_EQ(device.played().size(), 2u);
  EXPECT_EQ(device.played()[0].kind, HapticKind::SoftImpact);
  EXPECT_TRUE(device.played()[0].options.controllerRumble);
  EXPECT_EQ(device.played()[0].options.controllerId, 2);
  EXPECT_EQ(device.stopCount(), 1u);
  EXPECT_EQ(device.vibrateCount(), 1u);
  device.Clear();
  EXPECT_TRUE(device.played().empty());
  EXPECT_EQ(HapticKindName(HapticKind::LightImpact), "LightImpact");
}

}  // namespace
}  // namespace shelter
