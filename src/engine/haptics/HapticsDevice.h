#pragma once
// The device that plays haptic effects. Game code reaches it only through the game's
// haptics service; the front end installs the device it has (a game controller's rumble
// on the desktop), tests install a recording one. Without an installed device the null
// device answers: no support, nothing played.
#include <cstdint>
#include <string_view>

namespace shelter {

// The kinds a phone's haptics library knows; the device maps them onto its hardware.
enum class HapticKind : std::uint8_t {
  Selection,
  Success,
  Warning,
  Failure,
  LightImpact,
  MediumImpact,
  HeavyImpact,
  RigidImpact,
  SoftImpact,
  None,
};

std::string_view HapticKindName(HapticKind kind);

// How one effect is asked for. The defaults are what the game asks: no plain vibration
// when the kind is unsupported, no extra controller rumble, the default controller.
struct HapticPlayOptions {
  bool vibrateFallback = false;
  bool controllerRumble = false;
  int controllerId = -1;
};

class IHapticsDevice {
 public:
  virtual ~IHapticsDevice() = default;
  virtual bool IsSupported() const = 0;
  // May throw; callers at the game's boundary catch and log.
  virtual void Play(HapticKind kind, const HapticPlayOptions& options) = 0;
  virtual void StopAll() = 0;
  virtual void Vibrate() = 0;
};

class NullHapticsDevice final : public IHapticsDevice {
 public:
  bool IsSupported() const override { return false; }
  void Play(HapticKind, const HapticPlayOptions&) override {}
  void StopAll() override {}
  void Vibrate() override {}
};

namespace Haptics {
// The installed device, or the null device.
IHapticsDevice& Device();
// Installs a device the caller keeps alive; null restores the null device.
void SetDevice(IHapticsDevice* device);
}  // namespace Haptics

// Installs a device for the lifetime of a scope and restores the previous one after.
class ScopedHapticsDevice {
 public:
  explicit ScopedHapticsDevice(IHapticsDevice& device);
  ~ScopedHapticsDevice();
  ScopedHapticsDevice(const ScopedHapticsDevice&) = delete;
  ScopedHapticsDevice& operator=(const ScopedHapticsDevice&) = delete;

 private:
  IHapticsDevice* previous_;
};

}  // namespace shelter
