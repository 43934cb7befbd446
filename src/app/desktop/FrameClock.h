#pragma once
// Real frame time and the frame-rate target. The game gets the elapsed time between
// frames, clamped so a stall (a window drag, a breakpoint) does not fling the hero
// across the level; without vsync pacing it waits out the rest of each frame itself,
// asleep but for the last fraction of a millisecond.
#include <cstdint>

namespace shelter::app {

class FrameClock {
 public:
  static constexpr float kMaxFrameTime = 0.1f;

  // Waits until the frame that began at the last call is `1 / targetFrameRate` long
  // (not at all for a target <= 0 or when `vsynced`), then returns the clamped time since
  // that call. The first call returns one frame of the target.
  float Tick(int targetFrameRate, bool vsynced);

  // The clamp on its own, for tests.
  static float Clamp(double seconds);

  // The last part of a wait is spun, since a sleep may overshoot by a little; the rest
  // is slept.
  static constexpr double kSpinWindow = 0.0003;
  // How long to sleep when `remaining` seconds of the frame are left: 0 once the rest
  // fits in the spin window.
  static double SleepTime(double remaining);

 private:
  std::uint64_t last_ = 0;
};

}  // namespace shelter::app
