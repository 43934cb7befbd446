#pragma once
// RAII subscriptions: a subscription ends when its object is destroyed or disposed.
#include <functional>
#include <utility>
#include <vector>

namespace shelter {

class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> end) : end_(std::move(end)) {}
  Subscription(Subscription&& other) noexcept : end_(std::exchange(other.end_, nullptr)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Dispose();
      end_ = std::exchange(other.end_, nullptr);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Dispose(); }

  void Dispose() {
    if (auto end = std::exchange(end_, nullptr)) end();
  }
  bool Active() const { return static_cast<bool>(end_); }

 private:
  std::function<void()> end_;
};

// A set of subscriptions that end together (the game's "subscription set").
class SubscriptionSet {
 public:
  SubscriptionSet() = default;
  SubscriptionSet(SubscriptionSet&&) = default;
  SubscriptionSet& operator=(SubscriptionSet&&) = default;
  ~SubscriptionSet() { Dispose(); }

  void Add(Subscription s) {
    if (disposed_) {
      s.Dispose();  // adding to an ended set ends the newcomer at once
      return;
    }
    items_.push_back(std::move(s));
  }
  SubscriptionSet& operator+=(Subscription s) {
    Add(std::move(s));
    return *this;
  }
  void Dispose() {
    disposed_ = true;
    auto items = std::move(items_);
    items_.clear();
    for (auto& s : items) s.Dispose();
  }
  bool Disposed() const { return disposed_; }
  std::size_t Count() const { return items_.size(); }

 private:
  std::vector<Subscription> items_;
  bool disposed_ = false;
};

}  // namespace shelter
