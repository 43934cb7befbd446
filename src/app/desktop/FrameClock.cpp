#include "app/desktop/FrameClock.h"

#include <SDL.h>

#include <algorithm>

namespace shelter::app {

float FrameClock::Clamp(double seconds) {
  return static_cast<float>(std::clamp(seconds, 0.0, static_cast<double>(kMaxFrameTime)));
}

float FrameClock::Tick(int targetFrameRate, bool vsynced) {
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  const double target = targetFrameRate > 0 ? 1.0 / targetFrameRate : 0.0;
  if (last_ == 0) {
    last_ = SDL_GetPerformanceCounter();
    return static_cast<float>(target > 0.0 ? target : 1.0 / 60.0);
  }
  auto elapsed = [&] { return static_cast<double>(SDL_GetPerformanceCounter() - last_) / frequency; };
  if (!vsynced && target > 0.0) {
    // Sleep in whole milliseconds, then spin the last one: SDL_Delay oversleeps.
    while (target - elapsed() > 0.002) SDL_Delay(1);
    while (elapsed() < target) {
    }
  }
  const double seconds = elapsed();
  last_ = SDL_GetPerformanceCounter();
  return Clamp(seconds);
}

}  // namespace shelter::app
