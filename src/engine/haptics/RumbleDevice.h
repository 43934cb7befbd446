#pragma once
// Plays haptic effects as rumble on a game controller's two motors. Each kind maps to a
// short pulse of the low-frequency (heavy) and high-frequency (light) motor; the motor
// itself (SDL's game controller on the desktop) is handed in, so the mapping is tested
// without hardware. Without a connected controller it reports no support.
#include "engine/haptics/HapticsDevice.h"

#include <cstdint>

namespace shelter {

class RumbleDevice final : public IHapticsDevice {
 public:
  struct Pulse {
    std::uint16_t low = 0;   // 0..65535
    std::uint16_t high = 0;  // 0..65535
    std::uint32_t milliseconds = 0;
  };

  class Motor {
   public:
    virtual ~Motor() = default;
    virtual bool connected() const = 0;
    // False when the controller refused (it has no motors).
    virtual bool Rumble(const Pulse& pulse) = 0;
  };

  explicit RumbleDevice(Motor& motor) : motor_(motor) {}

  static Pulse PulseFor(HapticKind kind);

  bool IsSupported() const override { return motor_.connected(); }
  void Play(HapticKind kind, const HapticPlayOptions& options) override;
  void StopAll() override;
  void Vibrate() override;

 private:
  Motor& motor_;
};

}  // namespace shelter
