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
  // 64 bits, though 32 would hold every id a session makes: packed 8 bytes smaller, every
  // component's size shifted so that a large shelter's savables came out strided in memory
  // in a way that made the autosave's pass over 100k of them three times slower (2.6 ms ->
  // 8.3 ms of gathering, junk_scene_bench), for 0.4 KB a junk saved.
  std::uint64_t id_;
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
