/*
 * Stores focus and quit listeners under tags made unique by a counter, and returns Subscriptions
 * holding the callable that removes them.
 */
#include "engine/core/Application.h"

namespace shelter {

Subscription Application::OnFocusChanged(std::function<void(bool)> callback) {
  const auto key = CallbackKey::Tag(this, ++nextId_);
  focus_.Add(key, std::move(callback));
  // The weak pointer lets that callable run after the Application is destroyed, without touching
  // it.
  std::weak_ptr<bool> alive = alive_;
  return Subscription([this, alive, key] {
    if (auto a = alive.lock(); a && *a) focus_.Remove(key);
  });
}

Subscription Application::OnQuit(std::function<void()> callback) {
  const auto key = CallbackKey::Tag(this, ++nextId_);
  quit_.Add(key, std::move(callback));
  std::weak_ptr<bool> alive = alive_;
  return Subscription([this, alive, key] {
    if (auto a = alive.lock(); a && *a) quit_.Remove(key);
  });
}

void Application::NotifyFocus(bool focused) {
  // Set before the listeners run, so they read the new state from focused().
  focused_ = focused;
  focus_.Invoke(focused);
}

void Application::NotifyQuit() { quit_.Invoke(); }

}  // namespace shelter
