#pragma once
// Interval timers on the game clock: the first tick comes one period after the timer is
// started, then one every period. A long frame delivers every tick it passed.
#include "engine/core/Subscription.h"

#include <functional>
#include <memory>
#include <vector>

namespace shelter {

class Time;

class IntervalTimers {
 public:
  explicit IntervalTimers(const Time& time) : time_(time), alive_(std::make_shared<bool>(true)) {}
  ~IntervalTimers() { *alive_ = false; }

  [[nodiscard]] Subscription Interval(double period, std::function<void()> tick);
  void Tick();
  std::size_t Count() const;

 private:
  struct Entry {
    std::uint64_t id;
    double period;
    double next;
    std::function<void()> tick;
    bool ended;
  };
  const Time& time_;
  std::vector<std::unique_ptr<Entry>> entries_;
  std::shared_ptr<bool> alive_;
  std::uint64_t nextId_ = 0;
  bool ticking_ = false;
};

}  // namespace shelter
