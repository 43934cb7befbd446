#pragma once
// The game clock. Kept in double inside so long sessions do not lose precision; read as
// float like the values the game computes with.
//
// Paused (the settings panel is open), the game clock stands still: frames still run,
// with a delta time of 0 and no fixed steps, so nothing that follows game time moves
// (bodies, tweens, animation, routines and timers on game seconds). The unscaled clock
// goes on, so the UI, and whatever asked for real time, still answers. The pause is
// separate from the time scale: pausing and resuming leave the scale as it was.
//
// In the background (the window or the app lost focus) the clock stands still the same
// way, on a flag of its own, so the settings panel and the focus never undo each other.
#include <cstdint>

namespace shelter {

class Time {
 public:
  static constexpr float kFixedDeltaTime = 0.02f;

  float time() const { return static_cast<float>(time_); }
  double timeAsDouble() const { return time_; }
  float deltaTime() const { return inFixedStep_ ? kFixedDeltaTime : deltaTime_; }
  float unscaledTime() const { return static_cast<float>(unscaledTime_); }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  float fixedTime() const { return static_cast<float>(fixedTime_); }
  double fixedTimeAsDouble() const { return fixedTime_; }
  float fixedDeltaTime() const { return kFixedDeltaTime; }
  float timeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
  bool paused() const { return paused_; }
  // Takes effect from the next frame: the current one keeps its delta time.
  void SetPaused(bool paused) { paused_ = paused; }
  bool inBackground() const { return background_; }
  // Like SetPaused, from the next frame; kept apart from the panel's pause.
  void SetInBackground(bool background) { background_ = background; }
  // Whether the game clock stands still this frame, for either reason.
  bool stopped() const { return paused_ || background_; }
  // Real seconds of every frame run, paused or not (the clock of scripted input).
  double unscaledTimeAsDouble() const { return unscaledTime_; }
  std::uint64_t frameCount() const { return frameCount_; }
  bool inFixedStep() const { return inFixedStep_; }

  // Advances the clock by one frame of `unscaledDelta` real seconds.
  void BeginFrame(float unscaledDelta) {
    unscaledDeltaTime_ = unscaledDelta;
    unscaledTime_ += unscaledDelta;
    deltaTime_ = stopped() ? 0.f : unscaledDelta * timeScale_;
    time_ += deltaTime_;
    ++frameCount_;
  }
  // Fixed steps catch up with the game clock in steps of kFixedDeltaTime.
  bool NextFixedStep() {
    if (fixedTime_ + kFixedDeltaTime > time_ + 1e-9) return false;
    fixedTime_ += kFixedDeltaTime;
    return true;
  }
  void SetInFixedStep(bool v) { inFixedStep_ = v; }

 private:
  double time_ = 0;
  double unscaledTime_ = 0;
  double fixedTime_ = 0;
  float deltaTime_ = 0;
  float unscaledDeltaTime_ = 0;
  float timeScale_ = 1;
  std::uint64_t frameCount_ = 0;
  bool inFixedStep_ = false;
  bool paused_ = false;
  bool background_ = false;
};

}  // namespace shelter
