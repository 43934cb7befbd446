/*
 * Routes messages by their C++ type: channels_ maps each type to a holder with its own receiver
 * list. Subscribe creates the channel on first use and returns a Subscription that removes the
 * receiver again. Publish looks the channel up and invokes its list, and does nothing when that
 * type has no channel yet.
 */
#pragma once
// A typed message broker. Publishing is synchronous: every receiver has run before
// Publish returns, in the order the receivers subscribed.
#include "engine/core/Callback.h"
#include "engine/core/Subscription.h"

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace shelter {

class MessageBroker {
 public:
  MessageBroker() : alive_(std::make_shared<bool>(true)) {}
  ~MessageBroker() { *alive_ = false; }
  MessageBroker(const MessageBroker&) = delete;
  MessageBroker& operator=(const MessageBroker&) = delete;

  template <class T>
  [[nodiscard]] Subscription Subscribe(std::function<void(const T&)> receiver) {
    auto& list = Channel<T>();
    const CallbackKey key = CallbackKey::Tag(this, ++nextId_);
    list.Add(key, std::move(receiver));
    std::weak_ptr<bool> alive = alive_;
    // The holder sits behind a unique_ptr and channels_ entries are not erased, so this pointer
    // stays good when the map rehashes for other types.
    auto* listPtr = &list;
    return Subscription([alive, listPtr, key] {
      if (auto a = alive.lock(); a && *a) listPtr->Remove(key);
    });
  }

  template <class T>
  void Publish(const T& message) {
    auto it = channels_.find(std::type_index(typeid(T)));
    if (it == channels_.end()) return;
    // The map key is typeid(T), the same type Channel built the holder with, so the downcast is
    // exact.
    static_cast<Holder<T>*>(it->second.get())->list.Invoke(message);
  }

  template <class T>
  std::size_t ReceiverCount() const {
    auto it = channels_.find(std::type_index(typeid(T)));
    return it == channels_.end() ? 0 : static_cast<Holder<T>*>(it->second.get())->list.Count();
  }

 private:
  struct HolderBase {
    virtual ~HolderBase() = default;
  };
  template <class T>
  struct Holder : HolderBase {
    Multicast<const T&> list;
  };

  template <class T>
  Multicast<const T&>& Channel() {
    auto& slot = channels_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_unique<Holder<T>>();
    return static_cast<Holder<T>*>(slot.get())->list;
  }

  std::unordered_map<std::type_index, std::unique_ptr<HolderBase>> channels_;
  std::shared_ptr<bool> alive_;
  std::uintptr_t nextId_ = 0;
};

}  // namespace shelter
