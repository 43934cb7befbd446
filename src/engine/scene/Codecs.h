/*
 * Holds the codecs that translate between a JSON value and a field reached through an untyped
 * pointer. Read checks the value and stores it or fails through the site, Write builds the JSON
 * form, and Expected supplies the words for the error. References share one base that splits
 * reading in two: the path is checked first and the object is bound later. Lists wrap the codec of
 * their element, so codecs nest. The pointer is cast without any check, so a codec must only be
 * given fields of its own type.
 */
#pragma once
// The built-in field codecs: numbers, text, vectors, rotations, colours, enums by name,
// references to objects, components and templates, and lists of any of those.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/scene/FieldCodec.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace shelter {

class BoolCodec final : public FieldCodec {
 public:
  std::string Expected() const override { return "true or false"; }
  void Read(const nlohmann::json& v, void* field, ReadSite& site) const override;
  nlohmann::json Write(const void* field) const override { return *static_cast<const bool*>(field); }
};

class StringCodec final : public FieldCodec {
 public:
  std::string Expected() const override { return "a string"; }
  void Read(const nlohmann::json& v, void* field, ReadSite& site) const override;
  nlohmann::json Write(const void* field) const override { return *static_cast<const std::string*>(field); }
};

// Reads a JSON integer into [min, max]; false when it is not one or out of range.
bool ReadInteger(const nlohmann::json& v, std::int64_t min, std::uint64_t max, std::int64_t& out);
// Reads a JSON number that fits a float (or a double when `wide`).
bool ReadReal(const nlohmann::json& v, bool wide, double& out);

// One template for the integer types; the limits come from the type itself. For an unsigned 8-bit
// field the range is 0 to 255, so 300 fails with that range in the message.
template <class I>
class IntegerCodec final : public FieldCodec {
 public:
  std::string Expected() const override {
    return "an integer from " + std::to_string(std::numeric_limits<I>::min()) + " to " +
           std::to_string(std::numeric_limits<I>::max());
  }
  void Read(const nlohmann::json& v, void* field, ReadSite& site) const override {
    std::int64_t value = 0;
    // Both limits are passed in 64 bits, with the upper one unsigned, so even the largest unsigned
    // type fits. After this check the narrowing cast below keeps the value.
    if (!ReadInteger(v, std::numeric_limits<I>::min(), std::numeric_limits<I>::max(), value)) site.Fail(Expected(), v);
    *static_cast<I*>(field) = static_cast<I>(value);
  }
  nlohmann::json Write(const void* field) const override { return *static_cast<const I*>(field); }
};

// The field's type picks the range check: a double field takes the full double range, others must
// fit a float.
template <class F>
class RealCodec final : public FieldCodec {
 public:
  std::string Expected() const override { return "a number"; }
  void Read(const nlohmann::json& v, void* field, ReadSite& site) const override {
    double value = 0;
    if (!ReadReal(v, std::is_same_v<F, double>, value)) site.Fail(Expected(), v);
    *static_cast<F*>(field) = static_cast<F>(value);
  }
  nlohmann::json Write(const void* field) const override { return *static_cast<const F*>(field); }
};

// glm::vec2/3/4 as [x, y(, z(, w))].
template <int N>
class VectorCodec final : public FieldCodec {
 public:
  using Vec = glm::vec<N, float, glm::defaultp>;
  std::string Expected() const override { return "an array of " + std::to_string(N) + " numbers"; }
  void Read(const nlohmann::json& v, void* field, ReadSite& site) const override {
    // The length must match exactly; a shorter array is not filled up and a longer one is not cut.
    if (!v.is_array() || v.size() != N) site.Fail(Expected(), v);
    // Collected in a local first, so a bad entry in the middle leaves the field as it was.
    Vec out{};
    for (int i = 0; i < N; ++i) {
      double d = 0;
      if (!ReadReal(v[static_cast<std::size_t>(i)], false, d)) site.Fail(Expected(), v);
      out[i] = static_cast<float>(d);
    }
    *static_cast<Vec*>(field) = out;
  }
  nlohmann::json Write(const void* field) const override {
    const Vec& vec = *static_cast<const Vec*>(field);
    nlohmann::json out = nlohmann::json::array();
    for (int i = 0; i < N; ++i) out.push_back(vec[i]);
    return out;
  }
};

// Rotations as Euler degrees, like the transform's "rotation".
class RotationCodec final : public FieldCodec {
 public:
  std::string Expected() const override { return "Euler angles in degrees [x, y, z]"; }
  void Read(const nlohmann::json& v, void* field, ReadSite& site) const override;
  nlohmann::json Write(const void* field) const override;
};

// "#rrggbb", "#rrggbbaa" or [r, g, b(, a)] in 0..1.
class ColorCodec final : public FieldCodec {
 public:
  std::string Expected() const override { return "a colour (\"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a])"; }
  void Read(const nlohmann::json& v, void* field, ReadSite& site) const override;
  nlohmann::json Write(const void* field) const override;
};

// The part of an enum codec that does not depend on the enum type: it keeps the names and handles
// values as 64-bit integers. EnumCodec adds only the casts to and from the real type.
class EnumCodecBase : public FieldCodec {
 public:
  // The order of the names matters: it is the order in the error text, and the first name wins
  // when a value is written.
  EnumCodecBase(std::string typeName, std::vector<std::pair<std::string, std::int64_t>> names)
      : typeName_(std::move(typeName)), names_(std::move(names)) {}
  std::string Expected() const override;
  const std::string& typeName() const { return typeName_; }

 protected:
  bool Lookup(const nlohmann::json& v, std::int64_t& out) const;
  nlohmann::json NameOf(std::int64_t value) const;

 private:
  std::string typeName_;
  std::vector<std::pair<std::string, std::int64_t>> names_;
};

template <class E>
class EnumCodec final : public EnumCodecBase {
 public:
  using EnumCodecBase::EnumCodecBase;
  // The cast to the enum needs no range check, because Lookup returns only values that were
  // registered.
  void Read(const nlohmann::json& v, void* field, ReadSite& site) const override {
    std::int64_t value = 0;
    if (!Lookup(v, value)) site.Fail(Expected(), v);
    *static_cast<E*>(field) = static_cast<E>(value);
  }
  nlohmann::json Write(const void* field) const override {
    return NameOf(static_cast<std::int64_t>(*static_cast<const E*>(field)));
  }
};

// Reads a path (or null) and looks the object up once the file's objects exist.
class PathCodec : public FieldCodec {
 public:
  // Handles null and type errors at once and defers the rest. A derived codec supplies only how
  // its field is cleared and bound.
  void Read(const nlohmann::json& v, void* field, ReadSite& site) const override;

 protected:
  virtual void Clear(void* field) const = 0;
  // Stores the reference to `target`; returns false when `target` lacks what the field needs.
  virtual bool Bind(void* field, GameObject& target) const = 0;
  // Finishes the sentence "the object has no ..." and is asked for only when Bind returns false. A
  // codec whose Bind always succeeds can leave it empty.
  virtual std::string Lacking() const { return {}; }

 private:
  // Runs after Read, with the site, codec, field and value that belong to the deferred reference.
  // Both the codec and the field must still exist then.
  static void Resolve(const ReadSite& at, const void* codec, void* field, const nlohmann::json& value);
};

class ObjectRefCodec final : public PathCodec {
 public:
  std::string Expected() const override { return "an object path or null"; }
  nlohmann::json Write(const void* field) const override;

 protected:
  void Clear(void* field) const override { *static_cast<GameObject**>(field) = nullptr; }
  bool Bind(void* field, GameObject& target) const override;
};

// Takes the same paths as ObjectRefCodec, but the field is a WeakRef. Write asks it for its object
// and gives null when there is none.
class WeakObjectRefCodec final : public PathCodec {
 public:
  std::string Expected() const override { return "an object path or null"; }
  nlohmann::json Write(const void* field) const override;

 protected:
  void Clear(void* field) const override { static_cast<WeakRef<GameObject>*>(field)->Reset(); }
  bool Bind(void* field, GameObject& target) const override;
};

// The file names the object, not the transform; binding takes the object's own transform and
// writing goes back to the object's path.
class TransformRefCodec final : public PathCodec {
 public:
  std::string Expected() const override { return "an object path or null"; }
  nlohmann::json Write(const void* field) const override;

 protected:
  void Clear(void* field) const override { *static_cast<Transform**>(field) = nullptr; }
  bool Bind(void* field, GameObject& target) const override;
};

// T* or WeakRef<T>: the first component of type T on the named object.
template <class T, class Holder>
class ComponentRefCodec final : public PathCodec {
 public:
  std::string Expected() const override { return "the path of an object with a " + std::string(ShortTypeName(typeid(T))); }
  nlohmann::json Write(const void* field) const override {
    const T* target = Get(*static_cast<const Holder*>(field));
    // The target type may be an interface that does not derive from Component, so the way to the
    // owning object is a cast at run time. It yields null for a null target too, and both cases
    // are written as null.
    const auto* component = dynamic_cast<const Component*>(target);
    if (!component) return nullptr;
    // Only the object's path is written; which component it was is not recorded, as reading picks
    // the first match.
    return component->gameObject().path();
  }

 protected:
  void Clear(void* field) const override { *static_cast<Holder*>(field) = Holder{}; }
  bool Bind(void* field, GameObject& target) const override {
    // Finding nothing leaves the field alone and returns false, which Resolve turns into an error
    // using Lacking.
    T* found = FirstOf(target);
    if (!found) return false;
    *static_cast<Holder*>(field) = Holder(found);
    return true;
  }
  std::string Lacking() const override { return std::string(ShortTypeName(typeid(T))) + " component"; }

 private:
  // target.GetComponent<T>(), remembering which component types are a T: a failed
  // dynamic_cast walks the type's whole hierarchy, and a large scene binds millions.
  static T* FirstOf(const GameObject& target) {
    // Each thread has its own map, so no lock is needed. The keys are addresses of type_info
    // objects, which last as long as the program.
    thread_local std::unordered_map<const std::type_info*, bool> isA;
    for (std::size_t i = 0; i < target.componentCount(); ++i) {
      Component& c = target.component(i);
      // A component waiting to be destroyed is passed over, so a live one later on the object can
      // still be found.
      if (c.destroyQueued()) continue;
      // try_emplace tells in one lookup whether the type is new. The cast is tried the first time
      // a type is seen and its answer kept; a second component of a type that is no match costs
      // only the lookup.
      const auto [it, added] = isA.try_emplace(&typeid(c), false);
      if (added) it->second = dynamic_cast<T*>(&c) != nullptr;
      // The map holds only yes or no. The cast is still needed for the pointer, since an interface
      // can sit at another address within the object than the Component part.
      if (it->second) return dynamic_cast<T*>(&c);
    }
    return nullptr;
  }
  // Gives a raw pointer for either kind of holder. The branch is chosen at compile time because a
  // plain pointer has no Get.
  static const T* Get(const Holder& h) {
    if constexpr (std::is_pointer_v<Holder>) {
      return h;
    } else {
      return h.Get();
    }
  }
};

// const Prefab*: a template by name.
class TemplateRefCodec final : public FieldCodec {
 public:
  std::string Expected() const override { return "a template name or null"; }
  void Read(const nlohmann::json& v, void* field, ReadSite& site) const override;
  nlohmann::json Write(const void* field) const override;
};

// Reads each entry with the element's codec, so lists of structs, references or other lists need
// no code of their own.
template <class E>
class ListCodec final : public FieldCodec {
 public:
  explicit ListCodec(const FieldCodec& element) : element_(element) {}
  std::string Expected() const override { return "a list of " + element_.Expected(); }
  void Read(const nlohmann::json& v, void* field, ReadSite& site) const override {
    if (!v.is_array()) site.Fail(Expected(), v);
    auto& list = *static_cast<std::vector<E>*>(field);
    // Deferred references point into the elements, so the list is sized once, up front.
    list.clear();
    // Clearing first makes every element a fresh default value. A struct entry that leaves out a
    // key therefore gets the default and not what the old list held at that place.
    list.resize(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
      // Adds the index to the error path, so the third entry of "drops" is reported as "drops[2]".
      site.PushIndex(i);
      element_.Read(v[i], &list[i], site);
      site.Pop();
    }
  }
  nlohmann::json Write(const void* field) const override {
    nlohmann::json out = nlohmann::json::array();
    for (const E& e : *static_cast<const std::vector<E>*>(field)) out.push_back(element_.Write(&e));
    return out;
  }

 private:
  // Not owned: the element's codec must outlive this one. The registry sees to that by keeping
  // both.
  const FieldCodec& element_;
};

}  // namespace shelter
