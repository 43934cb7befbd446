/*
 * The fluent settings and controls of a tween handle, working on a slot that stays in the tween
 * system's pool. The handle keeps no slot pointer: each call looks the slot up again and does
 * nothing when the handle is empty or its tween has been killed. Settings only write slot fields
 * that later passes read. Complete and Kill run callbacks at once, so they hold iterating_ up
 * until they are done and then let the system recycle slots.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Object.h"
#include "engine/tween/TweenSlot.h"

#include <algorithm>

namespace shelter {

Tween& Tween::SetEase(Ease ease, float overshoot) {
  if (auto* s = system_ ? system_->Find(*this) : nullptr) {
    s->ease = ease;
    s->overshoot = overshoot;
    // Eased prefers a curve over the ease, so an old curve must go for the new ease to show.
    s->curve.reset();
  }
  return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
  if (auto* s = system_ ? system_->Find(*this) : nullptr) s->curve = std::make_shared<const AnimationCurve>(curve);
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (auto* s = system_ ? system_->Find(*this) : nullptr) {
    s->delay = std::max(0.f, seconds);
    // Once the tween has started, a new delay only counts after the next rewind.
    if (!s->started) s->delayLeft = s->delay;
  }
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (auto* s = system_ ? system_->Find(*this) : nullptr) {
    // Negative counts become -1 (forever) and 0 becomes 1.
    s->loops = loops < 0 ? -1 : std::max(1, loops);
    s->loopType = type;
  }
  return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
  // Startup turns the speed into a duration once, so a change after that is ignored.
  if (auto* s = system_ ? system_->Find(*this) : nullptr; s && !s->started) s->speedBased = speedBased;
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  if (auto* s = system_ ? system_->Find(*this) : nullptr) s->autoKill = autoKill;
  return *this;
}

Tween& Tween::SetUpdate(bool independentUpdate) {
  if (auto* s = system_ ? system_->Find(*this) : nullptr) s->independent = independentUpdate;
  return *this;
}

Tween& Tween::SetTarget(const Object& target) {
  if (auto* s = system_ ? system_->Find(*this) : nullptr) {
    s->hasTarget = true;
    s->targetId = target.InstanceId();
    s->life = target.LifeToken();
    // The raw flag pointer outlives this lock; TargetAlive reads it only while life has not
    // expired.
    s->lifeFlag = s->life.lock().get();
    s->hasLife = true;
  }
  return *this;
}

Tween& Tween::SetTarget(std::uint64_t key, std::weak_ptr<const void> owner) {
  if (auto* s = system_ ? system_->Find(*this) : nullptr) {
    s->hasTarget = true;
    // Both kinds of target share this one kill key, so the later SetTarget decides it.
    s->targetId = key;
    s->owner = std::move(owner);
    s->hasOwner = true;
  }
  return *this;
}

Tween& Tween::OnStart(Callback callback) {
  if (auto* s = system_ ? system_->Find(*this) : nullptr) s->onStart = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(Callback callback) {
  if (auto* s = system_ ? system_->Find(*this) : nullptr) s->onUpdate = std::move(callback);
  return *this;
}

Tween& Tween::OnStepComplete(Callback callback) {
  if (auto* s = system_ ? system_->Find(*this) : nullptr) s->onStepComplete = std::move(callback);
  return *this;
}

Tween& Tween::OnComplete(Callback callback) {
  if (auto* s = system_ ? system_->Find(*this) : nullptr) s->onComplete = std::move(callback);
  return *this;
}

Tween& Tween::OnKill(Callback callback) {
  if (auto* s = system_ ? system_->Find(*this) : nullptr) s->onKill = std::move(callback);
  return *this;
}

void Tween::Play() {
  // A completed tween has to be rewound before it can play again.
  if (auto* s = system_ ? system_->Find(*this) : nullptr; s && !s->complete) s->playing = true;
}

void Tween::Pause() {
  if (auto* s = system_ ? system_->Find(*this) : nullptr) s->playing = false;
}

void Tween::Rewind() {
  if (auto* s = system_ ? system_->Find(*this) : nullptr) system_->RewindSlot(*s);
}

void Tween::Restart() {
  auto* s = system_ ? system_->Find(*this) : nullptr;
  if (!s) return;
  system_->RewindSlot(*s);
  s->playing = true;
}

// A tween that has not run yet is started first, so the plugin has its start value and OnStart
// fires; if OnStart ends the tween, nothing more happens. OnUpdate and OnStepComplete do not fire
// on this path.
void Tween::Complete() {
  auto* s = system_ ? system_->Find(*this) : nullptr;
  if (!s || s->complete) return;
  TweenSystem& system = *system_;
  ++system.iterating_;
  if (!system.TargetAlive(*s)) {
    system.KillSlot(*s);
  } else if (s->started || (system.Startup(*s), system.Fire(*s, &TweenSystem::Slot::onStart))) {
    // An even number of yoyo loops ends back at the start: 2 loops end at 0, 3 at 1. An endless
    // yoyo ends where its current loop is heading.
    const bool backwardsEnd = s->loopType == LoopType::Yoyo &&
                              (s->loops < 0 ? s->completedLoops % 2 == 1 : s->loops % 2 == 0);
    s->delayLeft = 0.f;
    s->completedLoops = std::max(1, s->loops);
    system.ApplyAt(*s, backwardsEnd ? 0.f : 1.f);
    system.Finish(*s);
  }
  --system.iterating_;
  system.ReleaseKilled();
}

void Tween::Kill(bool complete) {
  if (!system_ || !system_->Find(*this)) return;
  TweenSystem& system = *system_;
  // Completing may auto-kill the tween; the raised count keeps its slot from being recycled before
  // the second lookup, which then finds nothing to kill.
  ++system.iterating_;
  if (complete) Complete();
  if (auto* s = system.Find(*this)) system.KillSlot(*s);
  --system.iterating_;
  system.ReleaseKilled();
}

bool Tween::IsActive() const { return system_ && system_->Find(*this); }

bool Tween::IsPlaying() const {
  const auto* s = system_ ? system_->Find(*this) : nullptr;
  return s && s->playing;
}

bool Tween::IsComplete() const {
  const auto* s = system_ ? system_->Find(*this) : nullptr;
  return s && s->complete;
}

float Tween::Duration() const {
  const auto* s = system_ ? system_->Find(*this) : nullptr;
  return s ? s->duration : 0.f;
}

float Tween::Elapsed() const {
  const auto* s = system_ ? system_->Find(*this) : nullptr;
  return s ? s->elapsed : 0.f;
}

float Tween::delay() const {
  const auto* s = system_ ? system_->Find(*this) : nullptr;
  return s ? s->delay : 0.f;
}

}  // namespace shelter
