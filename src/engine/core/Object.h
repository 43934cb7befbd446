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
  bool IsDestroyed() const { return destroyed_; }
  // Made on the first call: most objects of a large scene are never watched by a
  // reference, and a token each (a heap block) was a good part of what they cost.
  std::weak_ptr<const bool> LifeToken() const;

 protected:
  void MarkDestroyed();
  // The frame loop's per-component check, kept next to the vtable pointer so a pass
  // over thousands of components touches one cache line each before the call.
  bool hotFlag_ = false;

 private:
  bool destroyed_ = false;
  // Ids count the objects and components ever made by the process; 32 bits hold more than
  // a session makes, and packing the id beside the flags keeps every object 8 bytes smaller.
  std::uint32_t id_;
  mutable std::shared_ptr<bool> life_;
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
