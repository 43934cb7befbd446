#pragma once
// A haptics device that remembers every request, for tests and for headless runs that
// want to see what would have been felt. It can pretend to lack support or to fail.
#include "engine/haptics/HapticsDevice.h"

#include <cstddef>
#include <vector>

namespace shelter {

class RecordingHapticsDevice final : public IHapticsDevice {
 public:
  struct Played {
    HapticKind kind;
    HapticPlayOptions options;
  };

  bool supported = true;
  // When set, Play, StopAll and Vibrate throw std::runtime_error after recording.
  bool failing = false;

  bool IsSupported() const override { return supported; }
  void Play(HapticKind kind, const HapticPlayOptions& options) override;
  void StopAll() override;
  void Vibrate() override;

  const std::vector<Played>& played() const { return played_; }
  std::size_t stopCount() const { return stops_; }
  std::size_t vibrateCount() const { return vibrations_; }
  void Clear();

 private:
  void MaybeFail(const char* what) const;

  std::vector<Played> played_;
  std::size_t stops_ = 0;
  std::size_t vibrations_ = 0;
};

}  // namespace shelter
