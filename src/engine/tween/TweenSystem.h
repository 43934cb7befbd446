#pragma once
// Runs the scene's tweens once per frame, after Update and routines. Tweens live in a pool
// of preallocated slots: creating one takes a free slot, running it allocates nothing, and
// a killed tween's slot is recycled at the end of the frame's pass (so handles and
// callbacks of a tween stay safe to touch during the pass that ends it).
#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenPlugin.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace shelter {

class TweenSystem final : public SceneSystem {
 public:
  static constexpr int kOrder = 100;
  static constexpr std::size_t kChunkSize = 256;
  static constexpr std::size_t kInitialSlots = 1536;

  explicit TweenSystem(Scene& scene);
  ~TweenSystem() override;
  int Order() const override { return kOrder; }
  void AfterUpdate() override;

  // Makes a playing tween of `duration` seconds around a plugin built in place.
  template <class P, class... A>
  Tween Create(float duration, A&&... args) {
    static_assert(std::is_base_of_v<TweenPlugin, P>);
    static_assert(sizeof(P) <= kTweenPluginSize, "tween plugin too large for a pool slot");
    static_assert(alignof(P) <= alignof(std::max_align_t));
    auto [tween, storage] = Allocate(duration);
    Attach(tween, new (storage) P(std::forward<A>(args)...));
    return tween;
  }

  // Kills every live tween tied to the object with this id; returns how many.
  int KillTarget(std::uint64_t targetId, bool complete = false);
  // Live tweens (not killed), and those of them playing.
  std::size_t activeCount() const;
  std::size_t playingCount() const;
  std::size_t slotCapacity() const { return chunks_.size() * kChunkSize; }

  // Runs all tweens by the given frame times; the frame loop calls it from AfterUpdate.
  void Advance(float deltaTime, float unscaledDeltaTime);

 private:
  friend class Tween;
  struct Slot;

  std::pair<Tween, void*> Allocate(float duration);
  void Attach(const Tween& tween, TweenPlugin* plugin);
  Slot* Find(const Tween& tween) const;
  Slot& At(std::uint32_t index) const;
  void AddChunk();
  void Step(std::uint32_t index, float dt);
  void Startup(Slot& s);
  void SetPosition(Slot& s, float elapsed);
  void Finish(Slot& s);
  void KillSlot(Slot& s);
  void RewindSlot(Slot& s);
  bool TargetAlive(const Slot& s) const;
  float Eased(const Slot& s, float t) const;
  void ApplyAt(Slot& s, float t);
  // Runs a callback; false when the callback ended the tween.
  bool Fire(Slot& s, std::function<void()> Slot::*callback);
  void ReleaseKilled();

  std::vector<std::unique_ptr<Slot[]>> chunks_;
  std::vector<std::uint32_t> free_;
  std::vector<std::uint32_t> active_;
  std::size_t killedPending_ = 0;
  int iterating_ = 0;
};

}  // namespace shelter
