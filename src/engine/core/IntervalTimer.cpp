/*
 * Fires repeating callbacks on the game clock. The Subscription from Interval marks its entry as
 * ended, and Tick erases ended entries once its loop is over, so a callback may cancel timers in
 * the middle of a pass.
 */
#include "engine/core/IntervalTimer.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace shelter {

Subscription IntervalTimers::Interval(double period, std::function<void()> tick) {
  if (period <= 0) period = 1e-3;
  const std::uint64_t id = ++nextId_;
  entries_.push_back(std::make_unique<Entry>(Entry{id, period, time_.timeAsDouble() + period, std::move(tick), false}));
  std::weak_ptr<bool> alive = alive_;
  return Subscription([this, alive, id] {
    auto a = alive.lock();
    if (!a || !*a) return;
    for (auto& e : entries_)
      if (e->id == id) e->ended = true;
    if (!ticking_) std::erase_if(entries_, [](const auto& e) { return e->ended; });
  });
}

void IntervalTimers::Tick() {
  ticking_ = true;
  const double now = time_.timeAsDouble();
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry& e = *entries_[i];
    // With period 0.5 and next at 1.0, a frame at 2.1 ticks for 1.0, 1.5 and 2.0; the 1e-9 absorbs
    // rounding in the sums.
    while (!e.ended && now + 1e-9 >= e.next) {
      e.next += e.period;
      e.tick();
    }
  }
  ticking_ = false;
  std::erase_if(entries_, [](const auto& e) { return e->ended; });
}

std::size_t IntervalTimers::Count() const {
  return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->ended; }));
}

}  // namespace shelter
