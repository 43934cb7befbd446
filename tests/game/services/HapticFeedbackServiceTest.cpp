/*
 * Checks that HapticFeedbackService plays an effect only when both the stored user preference and
 * the device allow it, and that device failures end in the log instead of the caller. The
 * preference is read again for each effect, while device support is taken up by Initialize, so a
 * test that changes the device's support calls Initialize again. The service is static and reaches
 * the store and the device through globally installed objects, which each test puts in place and
 * removes.
 */
#include "engine/core/Log.h"
#include "engine/haptics/RecordingHapticsDevice.h"
#include "engine/platform/Preferences.h"
#include "game/services/HapticFeedbackService.h"

#include <gtest/gtest.h>

namespace shelter::game {
namespace {

// Each test gets an empty in-memory preference store and a recording device.
class HapticFeedbackServiceTest : public ::testing::Test {
 protected:
  // Preferences holds a plain pointer to the member, so the destructor clears it before the member
  // goes away.
  HapticFeedbackServiceTest() : scopedDevice(device) { Preferences::SetCurrent(&preferences); }
  ~HapticFeedbackServiceTest() override { Preferences::SetCurrent(nullptr); }

  Preferences preferences;
  RecordingHapticsDevice device;
  ScopedHapticsDevice scopedDevice;
};

TEST_F(HapticFeedbackServiceTest, PreferenceReadsAndWrites) {
  EXPECT_TRUE(HapticFeedbackService::HapticsEnabledByUser());  // missing reads as on
  // Reading the default must not write it back: the key stays absent until the user makes a
  // choice.
  EXPECT_FALSE(preferences.HasKey("haptics"));

  HapticFeedbackService::HapticsEnabledByUser(false);
  // Off is stored as -1 rather than 0, and on as 1.
  EXPECT_EQ(preferences.GetInt("haptics"), -1);
  EXPECT_FALSE(HapticFeedbackService::HapticsEnabledByUser());
  HapticFeedbackService::HapticsEnabledByUser(true);
  EXPECT_EQ(preferences.GetInt("haptics"), 1);

  // The reading rule is "greater than zero", wider than the two values written: 0 and -5 read as
  // off, 7 as on.
  const struct {
    int stored;
    bool on;
  } stored[] = {{0, false}, {-5, false}, {1, true}, {7, true}};
  for (const auto& c : stored) {
    SCOPED_TRACE(c.stored);
    preferences.SetInt("haptics", c.stored);
    EXPECT_EQ(HapticFeedbackService::HapticsEnabledByUser(), c.on);
  }
}

TEST_F(HapticFeedbackServiceTest, InitializeAsksTheDeviceAndLogsTheExactLine) {
  const struct {
    bool supported;
    const char* line;
  } cases[] = {{false, "Haptics service initialized. Haptic enabled state is False"},
               {true, "Haptics service initialized. Haptic enabled state is True"}};
  // The second round shows that Initialize can run again and replaces the earlier answer about
  // support.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    device.supported = c.supported;
    LogCapture log;
    HapticFeedbackService::Initialize();
    EXPECT_TRUE(log.Contains(LogLevel::Info, c.line));
    EXPECT_EQ(HapticFeedbackService::IsHapticsSupported(), c.supported);
  }
}

TEST_F(HapticFeedbackServiceTest, PlaysOnlyWhenTheUserAndTheDeviceAllow) {
  device.supported = true;
  HapticFeedbackService::Initialize();
  HapticFeedbackService::DoHaptic(HapticKind::LightImpact);
  ASSERT_EQ(device.played().size(), 1u);
  EXPECT_EQ(device.played()[0].kind, HapticKind::LightImpact);
  const HapticPlayOptions& options = device.played()[0].options;
  EXPECT_FALSE(options.vibrateFallback);
  EXPECT_FALSE(options.controllerRumble);
  EXPECT_EQ(options.controllerId, -1);

  // The switch works in both directions without another Initialize: the count stays at 1 while it
  // is off and reaches 2 once it is on again.
  HapticFeedbackService::HapticsEnabledByUser(false);
  HapticFeedbackService::DoHaptic(HapticKind::SoftImpact);
  EXPECT_EQ(device.played().size(), 1u);
  HapticFeedbackService::HapticsEnabledByUser(true);  // no restart needed
  HapticFeedbackService::DoHaptic(HapticKind::SoftImpact);
  EXPECT_EQ(device.played().size(), 2u);

  // The user still allows haptics here, so the device's answer alone holds the effect back.
  device.supported = false;
  HapticFeedbackService::Initialize();
  HapticFeedbackService::DoHaptic(HapticKind::SoftImpact);
  EXPECT_EQ(device.played().size(), 2u);
}

TEST_F(HapticFeedbackServiceTest, DeviceErrorsAreLoggedAndSwallowed) {
  device.supported = true;
  HapticFeedbackService::Initialize();
  // Set only after Initialize has found the device supported; otherwise DoHaptic would stop early
  // and never meet the failure.
  device.failing = true;
  LogCapture log;
  EXPECT_NO_THROW(HapticFeedbackService::DoHaptic(HapticKind::LightImpact));
  EXPECT_NO_THROW(HapticFeedbackService::StopAllHaptics());
  EXPECT_NO_THROW(HapticFeedbackService::InternalCallVibrate());
  EXPECT_EQ(log.Count("Exception: haptics device failed to play"), 1);
  EXPECT_EQ(log.Count("Exception: haptics device failed to stop"), 1);
  EXPECT_EQ(log.Count("Exception: haptics device failed to vibrate"), 1);
  // The recorder counts a call even when it throws, so these show that the stop and the vibration
  // did reach the device.
  EXPECT_EQ(device.stopCount(), 1u);
  EXPECT_EQ(device.vibrateCount(), 1u);
}

// A device whose every call throws something that is no std::exception.
struct ThrowingEverythingDevice final : IHapticsDevice {
  // Three unrelated types are thrown, an int, a string literal and a double, so no single typed
  // handler would cover them.
  bool IsSupported() const override { throw 7; }
  void Play(HapticKind, const HapticPlayOptions&) override { throw 7; }
  void StopAll() override { throw "stop"; }
  void Vibrate() override { throw 7.5; }
};

TEST(HapticFeedbackServiceOddDeviceTest, AnythingADeviceThrowsIsLoggedAndSwallowed) {
  Preferences preferences;
  Preferences::SetCurrent(&preferences);
  RecordingHapticsDevice working;
  working.supported = true;
  {
    // Initialising with a working device leaves the service believing haptics are supported, so
    // DoHaptic gets as far as the throwing device. The inner scope uninstalls the working device
    // before the other one is installed.
    ScopedHapticsDevice scoped(working);
    HapticFeedbackService::Initialize();
  }
  ThrowingEverythingDevice device;
  ScopedHapticsDevice scoped(device);
  LogCapture log;
  EXPECT_NO_THROW(HapticFeedbackService::DoHaptic(HapticKind::LightImpact));
  EXPECT_NO_THROW(HapticFeedbackService::StopAllHaptics());
  EXPECT_NO_THROW(HapticFeedbackService::InternalCallVibrate());
  EXPECT_EQ(log.Count("Exception: unknown error in the haptics device"), 3);
  // Here IsSupported itself throws; Initialize still finishes, logs its line and settles on
  // unsupported.
  EXPECT_NO_THROW(HapticFeedbackService::Initialize());
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Haptics service initialized. Haptic enabled state is False"));
  EXPECT_FALSE(HapticFeedbackService::IsHapticsSupported())
      << "a device that cannot say whether it vibrates is taken for one that does not";
  // There is no fixture to do this, and the store is a local: without the reset the global pointer
  // would dangle after the test.
  Preferences::SetCurrent(nullptr);
}

}  // namespace
}  // namespace shelter::game
