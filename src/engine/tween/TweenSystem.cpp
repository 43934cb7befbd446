/*
 * Keeps all tweens of a scene in chunks of slots that never move, and steps the active ones once
 * per frame. A step checks the target, uses up the delay, captures the start value on the first
 * run, then turns elapsed time into an eased progress for the plugin. Killing only marks a slot,
 * because callbacks may kill or create tweens while active_ is being walked. iterating_ counts the
 * nested passes and callbacks, and slots return to free_ only when it is back at zero.
 */
#include "engine/tween/TweenSystem.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenSlot.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace shelter {

TweenSystem::TweenSystem(Scene& scene) : SceneSystem(scene) {
  active_.reserve(kInitialSlots);
  free_.reserve(kInitialSlots);
  while (slotCapacity() < kInitialSlots) AddChunk();
}

TweenSystem::~TweenSystem() {
  // Plugins were built in place inside the slots, so their destructors have to be called by hand.
  // OnKill does not fire here.
  for (auto& chunk : chunks_)
    for (std::size_t i = 0; i < kChunkSize; ++i)
      if (chunk[i].plugin) chunk[i].plugin->~TweenPlugin();
}

void TweenSystem::AddChunk() {
  // Taken before the new chunk is added, since the capacity follows from the number of chunks.
  const auto base = static_cast<std::uint32_t>(slotCapacity());
  chunks_.push_back(std::make_unique<Slot[]>(kChunkSize));
  // Lowest index first out: the free list is used from its back.
  for (std::uint32_t i = kChunkSize; i-- > 0;) free_.push_back(base + i);
}

// With 256 slots per chunk, index 300 is slot 44 of chunk 1. Growing adds chunks without moving
// slots, so slot references and plugins stay valid.
TweenSystem::Slot& TweenSystem::At(std::uint32_t index) const { return chunks_[index / kChunkSize][index % kChunkSize]; }

TweenSystem::Slot* TweenSystem::Find(const Tween& t) const {
  if (t.system_ != this || t.index_ >= slotCapacity()) return nullptr;
  Slot& s = At(t.index_);
  // The generation goes up each time a slot is recycled, so an old handle does not reach the
  // slot's next tween.
  return s.used && !s.killed && s.generation == t.generation_ ? &s : nullptr;
}

std::pair<Tween, void*> TweenSystem::Allocate(float duration) {
  if (free_.empty()) {
    Log::Debugf("TweenSystem: more than {} tweens at once; growing the pool", slotCapacity());
    AddChunk();
  }
  const std::uint32_t index = free_.back();
  free_.pop_back();
  Slot& s = At(index);
  // Written as a negation so that NaN is caught along with negative durations.
  if (!(duration >= 0.f)) {
    Log::Warningf("Tween created with duration {}; it completes at once", duration);
    duration = 0.f;
  }
  s.used = true;
  s.playing = true;
  s.requested = duration;
  s.duration = duration;
  active_.push_back(index);
  return {Tween(this, index, s.generation), s.storage};
}

void TweenSystem::Attach(const Tween& t, TweenPlugin* plugin) { At(t.index_).plugin = plugin; }

// A tween without a target counts as alive. If both an owner and a life token are set, both must
// still hold.
bool TweenSystem::TargetAlive(const Slot& s) const {
  if (s.hasOwner && s.owner.expired()) return false;
  if (!s.hasLife) return true;
  // Single-threaded: while the token has not expired, the flag it shares is still there.
  return s.lifeFlag && !s.life.expired() && *s.lifeFlag;
}

float TweenSystem::Eased(const Slot& s, float t) const {
  if (!s.curve) return Evaluate(s.ease, t, s.overshoot);
  const float first = s.curve->firstTime();
  // Progress is spread over the curve's own keys: with keys from 1 to 3 seconds, t = 0.5 reads the
  // curve at 2.
  return s.curve->Evaluate(first + t * (s.curve->lastTime() - first));
}

void TweenSystem::ApplyAt(Slot& s, float t) {
  // Rewinds and jumps come from outside the pass, so the target is checked here as well.
  if (s.plugin && TargetAlive(s)) s.plugin->Apply(Eased(s, t));
}

// An exception from a callback is logged and goes no further, so one failing callback does not
// stop the pass or leave iterating_ raised. Callers must stop using the tween when this returns
// false.
bool TweenSystem::Fire(Slot& s, std::function<void()> Slot::*callback) {
  const std::uint32_t generation = s.generation;
  if (const auto& fn = s.*callback) {
    // The slot is only recycled after the pass, so the callback may end its own tween.
    ++iterating_;
    try {
      fn();
    } catch (const std::exception& e) {
      Log::Exception(e);
    } catch (...) {
      Log::Error("Exception: unknown error in a tween callback");
    }
    --iterating_;
  }
  return s.generation == generation && s.used && !s.killed;
}

void TweenSystem::AfterUpdate() {
  const Time& time = scene().time();
  Advance(time.deltaTime(), time.unscaledDeltaTime());
}

void TweenSystem::Advance(float deltaTime, float unscaledDeltaTime) {
  // While this is raised, no entry leaves active_, so the indices below stay valid even if
  // callbacks kill tweens.
  ++iterating_;
  // Tweens created during the pass first run next frame.
  const std::size_t count = active_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // What a step reads lies scattered: the slot, its target's life token and the object
    // its plugin moves. Slots are asked for eight tweens ahead, and what they point at
    // four ahead (their slot has arrived by then), so the memory fetches them together.
    if (i + 8 < count) {
      const Slot& far = At(active_[i + 8]);
      __builtin_prefetch(&far);
      __builtin_prefetch(far.storage);
    }
    if (i + 4 < count) {
      const Slot& near = At(active_[i + 4]);
      __builtin_prefetch(near.lifeFlag);
      if (near.plugin) __builtin_prefetch(near.plugin->hotTarget());
    }
    const std::uint32_t index = active_[i];
    Step(index, At(index).independent ? unscaledDeltaTime : deltaTime);
  }
  --iterating_;
  ReleaseKilled();
}

void TweenSystem::Step(std::uint32_t index, float dt) {
  Slot& s = At(index);
  if (!s.used || s.killed || !s.playing) return;
  if (!TargetAlive(s)) {
    KillSlot(s);
    return;
  }
  if (s.delayLeft > 0.f) {
    s.delayLeft -= dt;
    if (s.delayLeft > 0.f) return;
    // The time left over after the delay goes into the first step: with 0.1 s of delay left and a
    // frame of 0.25 s, the tween runs 0.15 s.
    dt = -s.delayLeft;
    s.delayLeft = 0.f;
  }
  if (!s.started) {
    Startup(s);
    // OnStart may also pause the tween; it then keeps its start and moves on only once played
    // again.
    if (!Fire(s, &Slot::onStart) || !s.playing) return;
  }
  SetPosition(s, s.elapsed + dt);
}

void TweenSystem::Startup(Slot& s) {
  // Stays set through a rewind, so neither the capture nor OnStart happens a second time.
  s.started = true;
  if (s.plugin && TargetAlive(s)) s.plugin->Capture();
  if (!s.speedBased) return;
  const float distance = s.plugin ? s.plugin->Distance() : 0.f;
  if (s.requested <= 0.f) {
    Log::Warningf("Speed-based tween with speed {}; it completes at once", s.requested);
    s.duration = 0.f;
    return;
  }
  // A distance of 10 units at 5 units per second gives a loop of 2 seconds.
  s.duration = distance / s.requested;
}

// Places the tween at a total run time. With loops of 2 s, 2.5 s is loop 1 at 0.25, which a yoyo
// tween plays backwards as 0.75.
void TweenSystem::SetPosition(Slot& s, float elapsed) {
  const bool infinite = s.loops < 0;
  const int loops = std::max(1, s.loops);
  const float d = s.duration;
  const float total = infinite ? std::numeric_limits<float>::infinity() : d * static_cast<float>(loops);
  if (d <= 0.f || elapsed >= total) {
    // A zero-length tween would loop without end; it completes instead.
    s.elapsed = d <= 0.f ? 0.f : total;
    const int before = s.completedLoops;
    s.completedLoops = loops;
    ApplyAt(s, s.loopType == LoopType::Yoyo && loops % 2 == 0 ? 0.f : 1.f);
    if (!Fire(s, &Slot::onUpdate)) return;
    // A long frame can finish several loops at once; each one still gets its own OnStepComplete.
    for (int i = before; i < loops; ++i)
      if (!Fire(s, &Slot::onStepComplete)) return;
    Finish(s);
    return;
  }
  s.elapsed = std::max(0.f, elapsed);
  const float loopIndex = std::floor(s.elapsed / d);
  const float local = (s.elapsed - loopIndex * d) / d;
  const int before = s.completedLoops;
  s.completedLoops = static_cast<int>(loopIndex);
  const bool backwards = s.loopType == LoopType::Yoyo && s.completedLoops % 2 == 1;
  ApplyAt(s, backwards ? 1.f - local : local);
  if (!Fire(s, &Slot::onUpdate)) return;
  for (int i = before; i < s.completedLoops; ++i)
    if (!Fire(s, &Slot::onStepComplete)) return;
}

void TweenSystem::Finish(Slot& s) {
  s.complete = true;
  s.playing = false;
  if (!Fire(s, &Slot::onComplete)) return;
  // The completion callback may have rewound the tween to use it again.
  if (s.autoKill && s.complete) KillSlot(s);
}

// Marked as killed before OnKill fires, so a kill from inside that callback returns at the top and
// the tween is counted once.
void TweenSystem::KillSlot(Slot& s) {
  if (!s.used || s.killed) return;
  s.killed = true;
  s.playing = false;
  ++killedPending_;
  Fire(s, &Slot::onKill);
  if (iterating_ == 0) ReleaseKilled();
}

void TweenSystem::RewindSlot(Slot& s) {
  s.playing = false;
  s.complete = false;
  s.delayLeft = s.delay;
  s.elapsed = 0.f;
  s.completedLoops = 0;
  // Before the first run no start value has been captured, so there is nothing to write back.
  if (s.started) ApplyAt(s, 0.f);
}

void TweenSystem::ReleaseKilled() {
  if (killedPending_ == 0 || iterating_ > 0) return;
  killedPending_ = 0;
  std::erase_if(active_, [this](std::uint32_t index) {
    Slot& s = At(index);
    if (!s.killed) return false;
    // The plugin lives in the slot's storage and must be destroyed before the slot is overwritten.
    if (s.plugin) s.plugin->~TweenPlugin();
    // Carried over the reset, which would otherwise set it back to 1 and let old handles match
    // again.
    const std::uint32_t generation = s.generation + 1;
    s = Slot{};
    s.generation = generation;
    free_.push_back(index);
    return true;
  });
}

int TweenSystem::KillTarget(std::uint64_t targetId, bool complete) {
  int killed = 0;
  ++iterating_;
  // The size is read anew each round, so tweens that callbacks add for the same target are killed
  // too.
  for (std::size_t i = 0; i < active_.size(); ++i) {
    Slot& s = At(active_[i]);
    if (!s.used || s.killed || !s.hasTarget || s.targetId != targetId) continue;
    Tween(this, active_[i], s.generation).Kill(complete);
    ++killed;
  }
  --iterating_;
  ReleaseKilled();
  return killed;
}

std::size_t TweenSystem::activeCount() const {
  // Killed tweens stay in active_ until they are released, so its size alone would count too many.
  return static_cast<std::size_t>(std::count_if(active_.begin(), active_.end(), [this](std::uint32_t i) {
    const Slot& s = At(i);
    return s.used && !s.killed;
  }));
}

std::size_t TweenSystem::playingCount() const {
  return static_cast<std::size_t>(std::count_if(active_.begin(), active_.end(), [this](std::uint32_t i) {
    const Slot& s = At(i);
    return s.used && !s.killed && s.playing;
  }));
}

}  // namespace shelter
