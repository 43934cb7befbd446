/*
 * Implements the waits and the runner that resumes routines. Awaiting a wait stores its kind,
 * frame stamp and condition in the promise and suspends; ResumeFrame or ResumeEndOfFrame later
 * tests that promise and resumes the coroutine. A RoutineState tracks one chain: root is the
 * outermost coroutine and current the innermost, the one to resume. Ended states stay in states_
 * without a root until Compact, so indexes hold while a pass is running.
 */
#include "engine/core/Routine.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace shelter {

void Routine::promise_type::unhandled_exception() {
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    Log::Exception(e);
  } catch (...) {
    Log::Error("Exception: unknown error in a routine");
  }
  // FinalAwaiter reads this and leaves the parent suspended, so a throw in a nested routine ends
  // the whole chain.
  if (state) state->failed = true;
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  auto& p = h.promise();
  RoutineState* state = p.state;
  // A nested routine that ended normally hands control straight to its parent, within the same
  // Resume call and the same frame.
  if (p.parent && state && !state->failed) {
    state->current = p.parent;
    p.parent.promise().wait = RoutineWait::None;
    return p.parent;
  }
  if (state) state->finished = true;
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  auto& child = handle_.promise();
  child.state = parent.promise().state;
  child.parent = parent;
  // From here on the runner tests the child's wait, not the parent's.
  if (child.state) child.state->current = handle_;
  return handle_;
}

namespace {
std::uint64_t FrameOf(Routine::Handle h) {
  auto* state = h.promise().state;
  return state ? state->runner->time().frameCount() : 0;
}
}  // namespace

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
  h.promise().wait = RoutineWait::NextFrame;
  // A wait begun in frame 10 is ready in frame 11 at the earliest; the timed waits stamp the same
  // way, so WaitForSeconds(0) still gives up the current frame.
  h.promise().stamp = FrameOf(h);
}

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
  auto& p = h.promise();
  p.wait = RoutineWait::GameSeconds;
  p.stamp = FrameOf(h);
  p.until = (p.state ? p.state->runner->time().timeAsDouble() : 0.0) + seconds;
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const noexcept {
  auto& p = h.promise();
  p.wait = RoutineWait::RealSeconds;
  p.stamp = FrameOf(h);
  p.until = (p.state ? static_cast<double>(p.state->runner->time().unscaledTime()) : 0.0) + seconds;
}

void WaitUntil::await_suspend(Routine::Handle h) noexcept {
  auto& p = h.promise();
  p.wait = RoutineWait::Until;
  p.stamp = FrameOf(h);
  p.predicate = std::move(predicate);
  p.predicateValue = true;
}

void WaitWhile::await_suspend(Routine::Handle h) noexcept {
  auto& p = h.promise();
  p.wait = RoutineWait::Until;
  p.stamp = FrameOf(h);
  p.predicate = std::move(predicate);
  p.predicateValue = false;
}

void WaitForEndOfFrame::await_suspend(Routine::Handle h) const noexcept {
  auto& p = h.promise();
  p.wait = RoutineWait::EndOfFrame;
  const std::uint64_t frame = FrameOf(h);
  // Asked for during the end-of-frame pass itself: the end of the next frame.
  p.stamp = (p.state && p.state->runner->inEndOfFrame()) ? frame + 1 : frame;
}

RoutineRunner::~RoutineRunner() { StopAll(); }

RoutineHandle RoutineRunner::Start(Routine routine, Component* host) {
  if (!routine.valid()) return {};
  auto state = std::make_unique<RoutineState>();
  state->runner = this;
  state->root = routine.release();
  state->current = state->root;
  state->host = host;
  state->id = ++nextId_;
  // Must be set before the first resume, because the waits reach the clock and the runner through
  // it.
  state->root.promise().state = state.get();
  RoutineState& ref = *state;
  states_.push_back(std::move(state));
  if (host) ++host->routineCount_;
  Resume(ref);
  return RoutineHandle{ref.id};
}

void RoutineRunner::Resume(RoutineState& state) {
  state.running = true;
  ++resumeDepth_;
  state.current.promise().wait = RoutineWait::None;
  state.current.promise().predicate = nullptr;
  state.current.resume();
  --resumeDepth_;
  state.running = false;
  if (state.finished || state.stopRequested) Finish(state);
}

void RoutineRunner::Finish(RoutineState& state) {
  if (!state.root) return;
  if (state.host) --state.host->routineCount_;
  state.host = nullptr;
  // Cleared before destroy, so destructors in the coroutine frame that call Stop or StopHostedBy
  // find no root and skip this state.
  auto root = std::exchange(state.root, {});
  state.current = {};
  state.finished = true;
  root.destroy();
  dirty_ = true;
}

void RoutineRunner::Stop(RoutineHandle handle) {
  for (auto& s : states_) {
    if (s->id != handle.id || !s->root) continue;
    // A coroutine cannot be destroyed while it executes, so a routine that stops itself runs on to
    // its next suspension, and Resume finishes it then.
    if (s->running) {
      s->stopRequested = true;
    } else {
      Finish(*s);
    }
    return;
  }
}

void RoutineRunner::StopHostedBy(const Component* host) {
  if (!host || host->routineCount_ == 0) return;
  for (auto& s : states_) {
    if (s->host != host || !s->root) continue;
    if (s->running) {
      s->stopRequested = true;
    } else {
      Finish(*s);
    }
  }
}

void RoutineRunner::StopAll() {
  for (auto& s : states_) {
    if (!s->root) continue;
    if (s->running) {
      s->stopRequested = true;
    } else {
      Finish(*s);
    }
  }
  // Compacting frees states, so it waits until no Resume further up the stack still refers to one.
  if (resumeDepth_ == 0) Compact();
}

bool RoutineRunner::Ready(const RoutineState& state) const {
  if (!state.root || state.running || state.stopRequested) return false;
  const auto& p = state.current.promise();
  const std::uint64_t frame = time_.frameCount();
  switch (p.wait) {
    case RoutineWait::None: return false;
    case RoutineWait::NextFrame: return frame > p.stamp;
    case RoutineWait::GameSeconds: return frame > p.stamp && time_.timeAsDouble() >= p.until;
    case RoutineWait::RealSeconds: return frame > p.stamp && time_.unscaledTime() >= p.until;
    case RoutineWait::Until: return frame > p.stamp && p.predicate && p.predicate() == p.predicateValue;
    case RoutineWait::EndOfFrame: return false;
  }
  return false;
}

void RoutineRunner::ResumeFrame() {
  // Routines started during the pass lie beyond count; Start has already run them up to their
  // first wait.
  const std::size_t count = states_.size();
  for (std::size_t i = 0; i < count; ++i) {
    RoutineState& s = *states_[i];
    if (Ready(s)) Resume(s);
  }
  if (resumeDepth_ == 0 && dirty_) Compact();
}

void RoutineRunner::ResumeEndOfFrame() {
  inEndOfFrame_ = true;
  const std::uint64_t frame = time_.frameCount();
  const std::size_t count = states_.size();
  for (std::size_t i = 0; i < count; ++i) {
    RoutineState& s = *states_[i];
    if (!s.root || s.running || s.stopRequested) continue;
    const auto& p = s.current.promise();
    // A wait taken in Update of frame 10 has stamp 10 and resumes here in frame 10; one taken
    // during this pass has stamp 11 and is left for the next frame.
    if (p.wait == RoutineWait::EndOfFrame && p.stamp <= frame) Resume(s);
  }
  inEndOfFrame_ = false;
  if (resumeDepth_ == 0 && dirty_) Compact();
}

std::size_t RoutineRunner::RunningCount() const {
  return static_cast<std::size_t>(std::count_if(states_.begin(), states_.end(), [](const auto& s) { return s->root; }));
}

void RoutineRunner::Compact() {
  std::erase_if(states_, [](const auto& s) { return !s->root; });
  dirty_ = false;
}

}  // namespace shelter
