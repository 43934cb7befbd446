#pragma once
// A handle to a running tween, with the fluent settings and the controls. Handles are
// cheap values; one whose tween has been killed (and its slot reused) simply does
// nothing, so keeping a handle past the tween's end is safe.
#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace shelter {

class AnimationCurve;
class Object;
class TweenSystem;

// Kill key of a target that is not a scene object (object ids are small counts; the top
// bit keeps the two apart).
inline std::uint64_t TweenKeyOf(const void* target) {
  return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(target)) | (std::uint64_t{1} << 63);
}

enum class LoopType {
  Restart,  // every loop runs start to end
  Yoyo,     // every other loop runs back from end to start
};

class Tween {
 public:
  using Callback = std::function<void()>;

  Tween() = default;

  // Settings. Timing settings take effect when the tween first runs (after its delay).
  Tween& SetEase(Ease ease, float overshoot = kDefaultOvershoot);
  // Eases by a curve over its key range (the curve's own time span maps to 0 ... 1).
  Tween& SetEase(const AnimationCurve& curve);
  Tween& SetDelay(float seconds);
  // loops: how many times it runs; -1 runs forever.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // The duration given at creation becomes a speed: units per second.
  Tween& SetSpeedBased(bool speedBased = true);
  // Off: the tween stays after completing, to be rewound and played again.
  Tween& SetAutoKill(bool autoKill);
  // On: runs on the unscaled clock, ignoring the time scale.
  Tween& SetUpdate(bool independentUpdate);
  // Ties the tween to an object: it can be killed by that object's id, and it ends quietly
  // when the object is destroyed.
  Tween& SetTarget(const Object& target);
  // Ties the tween to shared data (a material): killable by `key` (see TweenKeyOf), ending
  // quietly once the last owner lets go.
  Tween& SetTarget(std::uint64_t key, std::weak_ptr<const void> owner);

  // Callbacks, one each (setting again replaces). Order within one update: OnStart (first
  // run after the delay), OnUpdate, OnStepComplete (each finished loop), OnComplete, OnKill.
  Tween& OnStart(Callback callback);
  Tween& OnUpdate(Callback callback);
  Tween& OnStepComplete(Callback callback);
  Tween& OnComplete(Callback callback);
  Tween& OnKill(Callback callback);

  // Controls.
  void Play();
  void Pause();
  // Back to the start values (and the delay), paused.
  void Rewind();
  // Rewind and play.
  void Restart();
  // Jumps to the end values and completes (OnComplete runs; auto-kill applies).
  void Complete();
  // Ends the tween; with `complete`, it first jumps to its end and runs OnComplete.
  void Kill(bool complete = false);

  bool IsActive() const;
  bool IsPlaying() const;
  bool IsComplete() const;
  // Duration of one loop in seconds (speed-based tweens know theirs once they have run).
  float Duration() const;
  // Seconds run since the delay ended, loops included.
  float Elapsed() const;
  float delay() const;

  bool operator==(const Tween&) const = default;

 private:
  friend class TweenSystem;
  Tween(TweenSystem* system, std::uint32_t index, std::uint32_t generation)
      : system_(system), index_(index), generation_(generation) {}

  TweenSystem* system_ = nullptr;
  std::uint32_t index_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace shelter
