#include "app/desktop/FrameClock.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace shelter::app {

float FrameClock::Clamp(double seconds) {
  return static_cast<float>(std::clamp(seconds, 0.0, static_cast<double>(kMaxFrameTime)));
}

double FrameClock::SleepTime(double remaining) { return remaining > kSpinWindow ? remaining - kSpinWindow : 0.0; }

float FrameClock::Tick(int targetFrameRate, bool vsynced) {
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  const double target = targetFrameRate > 0 ? 1.0 / targetFrameRate : 0.0;
  if (last_ == 0) {
    last_ = SDL_GetPerformanceCounter();
    return static_cast<float>(target > 0.0 ? target : 1.0 / 60.0);
  }
  auto elapsed = [&] { return static_cast<double>(SDL_GetPerformanceCounter() - last_) / frequency; };
#ifdef __EMSCRIPTEN__
  vsynced = true;  // the browser's animation frames pace the loop; a wait here would only spin
#endif
  if (!vsynced && target > 0.0) {
    // Sleep to within the spin window (a sleep may return early or late, so ask again),
    // then spin out the rest, yielding the core meanwhile.
    for (double sleep = SleepTime(target - elapsed()); sleep > 0.0; sleep = SleepTime(target - elapsed()))
      std::this_thread::sleep_for(std::chrono::duration<double>(sleep));
    while (elapsed() < target) std::this_thread::yield();
  }
  const double seconds = elapsed();
  last_ = SDL_GetPerformanceCounter();
  return Clamp(seconds);
}

}  // namespace shelter::app
