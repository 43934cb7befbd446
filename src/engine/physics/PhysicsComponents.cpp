/*
 * Registers the rigid body and the three collider shapes with the scene component registry. Fields
 * wrapped in PhysicsField need codecs of their own, so those are set up first, each wrapping the
 * codec of the plain value. The components follow, with the fields common to all colliders added
 * in one helper. Body constraints get a special codec that turns a flag byte into a list of names
 * and back.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/ComponentRegistry.h"

#include <array>
#include <memory>
#include <string_view>
#include <utility>

namespace shelter {
namespace {

// The order matters: Write walks the first six entries as the single axes, so the combined names
// must stay behind them.
constexpr std::array<std::pair<std::string_view, std::uint8_t>, 9> kConstraintNames{{
    {"FreezePositionX", kFreezePositionX},
    {"FreezePositionY", kFreezePositionY},
    {"FreezePositionZ", kFreezePositionZ},
    {"FreezeRotationX", kFreezeRotationX},
    {"FreezeRotationY", kFreezeRotationY},
    {"FreezeRotationZ", kFreezeRotationZ},
    {"FreezePosition", kFreezePosition},
    {"FreezeRotation", kFreezeRotation},
    {"FreezeAll", kFreezeAll},
}};

// RigidbodyConstraints flags as a list of names; the empty list frees every axis.
class ConstraintsCodec final : public FieldCodec {
 public:
  std::string Expected() const override {
    std::string names;
    for (const auto& [name, flag] : kConstraintNames) names += (names.empty() ? "" : ", ") + std::string(name);
    return "a list of constraint names (" + names + ")";
  }
  void Read(const nlohmann::json& v, void* field, ReadSite& site) const override {
    // This relies on Fail not returning, as Flag does, which has no value to give after it.
    if (!v.is_array()) site.Fail(Expected(), v);
    // Flags gather in a local and reach the field only after the whole list has been read. They
    // are combined with OR, so repeated or overlapping names do no harm.
    std::uint8_t flags = kConstraintsNone;
    for (std::size_t i = 0; i < v.size(); ++i) {
      site.PushIndex(i);
      flags |= Flag(v[i], site);
      site.Pop();
    }
    *static_cast<std::uint8_t*>(field) = flags;
  }
  nlohmann::json Write(const void* field) const override {
    const std::uint8_t flags = *static_cast<const std::uint8_t*>(field);
    // Starting from an explicit array makes a body without constraints write as [] instead of
    // null.
    nlohmann::json out = nlohmann::json::array();
    // Single axes only, so a list read back gives the same flags.
    for (std::size_t i = 0; i < 6; ++i)
      if (flags & kConstraintNames[i].second) out.push_back(kConstraintNames[i].first);
    return out;
  }

 private:
  std::uint8_t Flag(const nlohmann::json& v, ReadSite& site) const {
    // The match is exact, including case; an unknown name and an element that is no string both
    // end in Fail.
    if (v.is_string())
      for (const auto& [name, flag] : kConstraintNames)
        if (v.get_ref<const std::string&>() == name) return flag;
    site.Fail(Expected(), v);
  }
};

// A PhysicsField is read as its plain value is, assigning through the field so the world
// hears of the edit.
template <class T, class Owner>
void AddFieldCodec(ComponentRegistry& registry, const FieldCodec& value) {
  // The new codec keeps a reference to `value`, which must therefore outlive the registry's use of
  // it.
  registry.Codec<PhysicsField<T, Owner>>(std::make_unique<PhysicsFieldCodec<T, Owner>>(value));
}

template <class T>
ComponentType<T> AddCollider(ComponentRegistry& registry) {
  ComponentType<T> type = registry.Add<T>();
  // These members belong to the base class; the returned type lets the caller chain the fields of
  // its own shape.
  type.Field("isTrigger", &Collider::isTrigger).Field("center", &Collider::center);
  return type;
}

}  // namespace

void RegisterPhysicsComponents(ComponentRegistry& registry) {
  // Static because the wrapping codec still refers to it after this function returns.
  static const ConstraintsCodec constraints;
  // One codec per pair of value type and owner: a float field of a Collider and one of a Rigidbody
  // are different C++ types, so each is registered separately.
  AddFieldCodec<bool, Collider>(registry, registry.CodecOf<bool>());
  AddFieldCodec<glm::vec3, Collider>(registry, registry.CodecOf<glm::vec3>());
  AddFieldCodec<float, Collider>(registry, registry.CodecOf<float>());
  AddFieldCodec<int, Collider>(registry, registry.CodecOf<int>());
  AddFieldCodec<float, Rigidbody>(registry, registry.CodecOf<float>());
  AddFieldCodec<bool, Rigidbody>(registry, registry.CodecOf<bool>());
  // The constraint flags read as a list of names.
  AddFieldCodec<std::uint8_t, Rigidbody>(registry, constraints);
  registry.Enum<RigidbodyInterpolation>("RigidbodyInterpolation", {{"None", RigidbodyInterpolation::None},
                                                                   {"Interpolate", RigidbodyInterpolation::Interpolate}});
  registry.Add<Rigidbody>()
      .Field("mass", &Rigidbody::mass)
      .Field("drag", &Rigidbody::drag)
      .Field("angularDrag", &Rigidbody::angularDrag)
      .Field("useGravity", &Rigidbody::useGravity)
      .Field("isKinematic", &Rigidbody::isKinematic)
      .Field("constraints", &Rigidbody::constraints)
      .Field("interpolation", &Rigidbody::interpolation);
  AddCollider<BoxCollider>(registry).Field("size", &BoxCollider::size);
  AddCollider<SphereCollider>(registry).Field("radius", &SphereCollider::radius);
  AddCollider<CapsuleCollider>(registry)
      .Field("radius", &CapsuleCollider::radius)
      .Field("height", &CapsuleCollider::height)
      .Field("direction", &CapsuleCollider::direction);
}

}  // namespace shelter
