#pragma once
// A collider or body field the physics world builds from (a size, the trigger flag, the
// mass). It reads and assigns like the plain value; an assignment that changes the value
// tells its owner, so the world re-reads only what was edited instead of every field of
// every collider at every step.
#include "engine/scene/FieldCodec.h"

#include <nlohmann/json.hpp>

namespace shelter {

template <class T, class Owner>
class PhysicsField {
 public:
  PhysicsField(Owner* owner, const T& value) : value_(value), owner_(owner) {}
  // A field belongs to its component: copying one copies the value only.
  PhysicsField(const PhysicsField&) = delete;
  PhysicsField& operator=(const PhysicsField& other) { return *this = other.value_; }
  PhysicsField& operator=(const T& value) {
    if (value_ == value) return *this;
    value_ = value;
    owner_->FieldEdited();
    return *this;
  }

  operator const T&() const { return value_; }  // NOLINT(google-explicit-constructor)
  const T& get() const { return value_; }

 private:
  T value_;
  Owner* owner_;
};

// Reads and writes a PhysicsField in scene files as its plain value's codec does.
template <class T, class Owner>
class PhysicsFieldCodec final : public FieldCodec {
 public:
  using Field = PhysicsField<T, Owner>;
  explicit PhysicsFieldCodec(const FieldCodec& value) : value_(value) {}
  std::string Expected() const override { return value_.Expected(); }
  void Read(const nlohmann::json& v, void* field, ReadSite& site) const override {
    T value = static_cast<Field*>(field)->get();
    value_.Read(v, &value, site);
    *static_cast<Field*>(field) = value;
  }
  nlohmann::json Write(const void* field) const override {
    return value_.Write(&static_cast<const Field*>(field)->get());
  }

 private:
  const FieldCodec& value_;
};

}  // namespace shelter
