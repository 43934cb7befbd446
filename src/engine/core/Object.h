#pragma once
// Base of everything that lives in the scene (objects and components): a stable id and a
// life token, so holders of a reference can tell when the thing has been destroyed.
#include <cstdint>
#include <memory>

namespace shelter {

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  std::uint64_t InstanceId() const { return id_; }
  bool IsDestroyed() const { return !*life_; }
  std::weak_ptr<const bool> LifeToken() const { return life_; }

 protected:
  void MarkDestroyed() { *life_ = false; }
  // The frame loop's per-component check, kept next to the vtable pointer so a pass
  // over thousands of components touches one cache line each before the call.
  bool hotFlag_ = false;

 private:
  std::uint64_t id_;
  std::shared_ptr<bool> life_;
};

// A reference that knows when its target is gone.
template <class T>
class WeakRef {
 public:
  WeakRef() = default;
  WeakRef(T* target) { Reset(target); }  // NOLINT: implicit on purpose
  void Reset(T* target = nullptr) {
    target_ = target;
    life_ = target ? target->LifeToken() : std::weak_ptr<const bool>{};
  }
  T* Get() const {
    if (!target_) return nullptr;
    auto life = life_.lock();
    return life && *life ? target_ : nullptr;
  }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  T* target_ = nullptr;
  std::weak_ptr<const bool> life_;
};

}  // namespace shelter
