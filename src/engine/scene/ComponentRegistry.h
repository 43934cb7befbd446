#pragma once
// The registry of everything a scene file can name: component types with their fields,
// plain structs nested in fields, enums by name and custom value codecs. Each module
// registers its own types from one function next to them, e.g.
//
//   void RegisterJunkComponents(ComponentRegistry& r) {
//     r.Add<Junk>()
//         .Field("maxHp", &Junk::maxHp)
//         .Field("heroInteractions", &Junk::heroInteractions)
//         .SaveGuid("guid", &Junk::guid);
//   }
//
// Defaults are whatever a default-constructed component holds; Defaults() lists them.
// Types a field uses (structs, enums) are registered before the field.
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/scene/CallbackListCodec.h"
#include "engine/scene/Codecs.h"

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace shelter {

struct FieldInfo {
  std::string name;
  const FieldCodec* codec = nullptr;
  void* (*access)(void* owner, const void* member) = nullptr;
  // The member pointer, kept as bytes so one FieldInfo type serves every owner type.
  alignas(std::max_align_t) unsigned char member[sizeof(void*) * 2] = {};
  // Save keys must be unique in a scene; the loader warns about repeats.
  bool saveGuid = false;
  // One line for the designers (`shelter-design fields`), given where the field is
  // registered so it cannot drift from the code; empty when nobody wrote one.
  std::string meaning;

  // The owner must be a pointer to the type the field was registered for, not to a base of it; the
  // accessor casts it back unchecked.
  void* In(void* owner) const { return access(owner, member); }
  // The accessor is shared with the writing side, so const is cast away for the call and put back
  // on the result. Working out the address changes nothing.
  const void* In(const void* owner) const { return access(const_cast<void*>(owner), member); }
};

// Fields in the order they were registered. Pointers and references to entries hold only until the
// next Add.
class FieldList {
 public:
  const FieldInfo* Find(std::string_view name) const;
  // Works by address, so the entry must be one of this list, as from Find or all(); a copy gives a
  // meaningless number.
  std::size_t IndexOf(const FieldInfo& f) const { return static_cast<std::size_t>(&f - fields_.data()); }
  const std::vector<FieldInfo>& all() const { return fields_; }
  std::string Names() const;
  // Does not look for duplicates; the Field methods of the builders do that before they call it.
  void Add(FieldInfo info) { fields_.push_back(std::move(info)); }
  // Reads a JSON object of fields into `owner`; `skip` keys belong to the caller.
  void ReadObject(const nlohmann::json& object, void* owner, ReadSite& site, std::string_view ownerName,
                  std::initializer_list<std::string_view> skip = {}) const;
  nlohmann::json Write(const void* owner) const;

 private:
  std::vector<FieldInfo> fields_;
};

// Builds the record for one member. The member may be declared in a base, yet the owner is still
// taken as the registered type, and the language then finds the base part.
template <class Owner, class V, class B>
FieldInfo MakeField(std::string name, const FieldCodec& codec, V B::*member) {
  static_assert(std::is_base_of_v<B, Owner>, "the member must belong to the registered type or a base of it");
  // The bytes are copied below into an array the size of two plain pointers, so a larger member
  // pointer must stop the build.
  static_assert(sizeof(member) <= sizeof(FieldInfo::member), "member pointer too large");
  FieldInfo info;
  info.name = std::move(name);
  info.codec = &codec;
  // A member pointer cannot be converted to void*, so its bytes are copied here and copied back in
  // the accessor.
  std::memcpy(info.member, &member, sizeof(member));
  // The lambda captures nothing, which lets it convert to a plain function pointer; what it needs
  // arrives through bytes.
  info.access = [](void* owner, const void* bytes) -> void* {
    V B::*m;
    std::memcpy(&m, bytes, sizeof(m));
    return &(static_cast<Owner*>(owner)->*m);
  };
  return info;
}

// A struct's codec is a list of fields. It can be stored while still empty, and the fields are
// added afterwards through fields().
class StructCodec final : public FieldCodec {
 public:
  explicit StructCodec(std::string name) : name_(std::move(name)) {}
  std::string Expected() const override { return "an object (" + name_ + ")"; }
  void Read(const nlohmann::json& v, void* field, ReadSite& site) const override;
  nlohmann::json Write(const void* field) const override { return fields_.Write(field); }
  FieldList& fields() { return fields_; }
  const std::string& name() const { return name_; }

 private:
  std::string name_;
  FieldList fields_;
};

// A method a scene file may wire into a callback list; takes the component as its type.
using ComponentMethod = std::function<void(Component&)>;

// What the loader needs to create, fill and call a component without knowing its class. create and
// self start out null and are set by Add, so an entry made by hand is not ready for use.
struct ComponentTypeInfo {
  std::string name;
  // type_index has no default constructor, so void stands here until the real type is set.
  std::type_index type = std::type_index(typeid(void));
  std::string_view runtimeName;  // the component's TypeName(), stable for the process
  std::uint8_t hooks = 0;
  FieldList fields;
  std::unique_ptr<Component> (*create)() = nullptr;
  // With several bases the Component part need not be at the start of the object. Converting to
  // the registered type before void* gives the address the field accessors cast back from.
  void* (*self)(Component&) = nullptr;  // the component as its registered type
  std::vector<std::pair<std::string, ComponentMethod>> methods;

  const ComponentMethod* FindMethod(std::string_view method) const;
  std::string MethodNames() const;  // "Play, Stop"

  // The fields of a default-constructed component, as a file would write them.
  nlohmann::json Defaults() const;
};

class ComponentRegistry;

template <class T>
class ComponentType {
 public:
  ComponentType(ComponentRegistry& registry, ComponentTypeInfo& info) : registry_(registry), info_(info) {}
  template <class V, class B>
  ComponentType& Field(std::string name, V B::*member);
  // A field read by a codec of its own instead of its type's (flags kept in an integer);
  // the codec must outlive the registry.
  template <class V, class B>
  ComponentType& Field(std::string name, V B::*member, const FieldCodec& codec);
  // The same with its one-line meaning for the designers:
  // .Field("price", &Building::price, "what the player pays to build it").
  template <class V, class B>
  ComponentType& Field(std::string name, V B::*member, const char* meaning) {
    Field(std::move(name), member);
    const_cast<FieldInfo&>(info_.fields.all().back()).meaning = meaning;
    return *this;
  }
  // A method callback lists in scene files may call: `call(T&)`, e.g.
  // .Method("Stop", [](AnimationPlayer& p) { p.Stop(); }).
  template <class F>
  ComponentType& Method(std::string name, F call) {
    if (info_.FindMethod(name)) throw std::logic_error(info_.name + " registers the method \"" + name + "\" twice");
    info_.methods.emplace_back(std::move(name), [call](Component& c) { call(*static_cast<T*>(&c)); });
    return *this;
  }
  template <class B>
  ComponentType& SaveGuid(std::string name, std::string B::*member, const char* meaning = "") {
    Field(std::move(name), member);
    auto& field = const_cast<FieldInfo&>(info_.fields.all().back());
    field.saveGuid = true;
    field.meaning = *meaning ? meaning : "the save file's key for this component's record (shelter-design guids)";
    return *this;
  }
  const ComponentTypeInfo& info() const { return info_; }

 private:
  ComponentRegistry& registry_;
  ComponentTypeInfo& info_;
};

// The same kind of handle for structs, reaching the codec that Struct has already stored.
template <class T>
class StructType {
 public:
  StructType(ComponentRegistry& registry, StructCodec& codec) : registry_(registry), codec_(codec) {}
  template <class V, class B>
  StructType& Field(std::string name, V B::*member);

 private:
  ComponentRegistry& registry_;
  StructCodec& codec_;
};

template <class>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};
// Also names the referenced type, which CodecOf needs to build the matching component codec.
template <class>
struct IsWeakRef : std::false_type {};
template <class T>
struct IsWeakRef<WeakRef<T>> : std::true_type {
  using Target = T;
};

// The tables for component types and for value codecs are separate: components are found by name
// or C++ type, codecs by C++ type only.
class ComponentRegistry {
 public:
  ComponentRegistry();
  // Copying is ruled out because codecs and handles hold references to this very registry and its
  // contents.
  ComponentRegistry(const ComponentRegistry&) = delete;
  ComponentRegistry& operator=(const ComponentRegistry&) = delete;

  // A component type under `name` (default: its short C++ name, as TypeName() says).
  template <class T>
  ComponentType<T> Add(std::string name = {});
  // A plain struct used as a field value (a JSON object of its fields).
  template <class T>
  StructType<T> Struct(std::string name = {});
  // An enum read by name.
  template <class E>
  void Enum(std::string name, std::initializer_list<std::pair<std::string_view, E>> values);
  // A value type with a codec of its own (curves, layer masks, ...).
  template <class T>
  void Codec(std::unique_ptr<FieldCodec> codec) {
    // Throws if the type already has a codec, so call this before any field uses the type.
    Keep(std::type_index(typeid(T)), std::move(codec));
  }

  template <class V>
  const FieldCodec& CodecOf();

  const ComponentTypeInfo* Find(std::string_view name) const;
  const ComponentTypeInfo* Find(std::type_index type) const;
  // typeid on a reference to a polymorphic object gives its real class, so a derived component is
  // not taken for its base. The result is null for an unregistered class.
  const ComponentTypeInfo* TypeOf(const Component& component) const { return Find(std::type_index(typeid(component))); }
  std::vector<std::string> Names() const;

 private:
  ComponentTypeInfo& NewType(std::string name, std::type_index type);
  const FieldCodec* FindCodec(std::type_index type) const;
  const FieldCodec& Keep(std::type_index type, std::unique_ptr<FieldCodec> codec);
  [[noreturn]] static void NoCodec(const std::type_info& type);

  // Owns the entries; both maps below only point into it.
  std::vector<std::unique_ptr<ComponentTypeInfo>> types_;
  // std::less<> lets the map be searched with a string_view without making a string.
  std::map<std::string, ComponentTypeInfo*, std::less<>> byName_;
  std::unordered_map<std::type_index, ComponentTypeInfo*> byType_;
  // Each codec sits on the heap, so references given to fields and lists survive when the table
  // grows.
  std::unordered_map<std::type_index, std::unique_ptr<FieldCodec>> codecs_;
};

// ---- templates -------------------------------------------------------------------------

template <class V>
const FieldCodec& ComponentRegistry::CodecOf() {
  const std::type_index key(typeid(V));
  // What is already stored comes first. That is how structs, enums and custom codecs are found,
  // and how a custom codec can replace a built-in one.
  if (const FieldCodec* known = FindCodec(key)) return *known;
  // bool counts as an integral type, so it must be tested before the integers, or true and false
  // would be refused.
  if constexpr (std::is_same_v<V, bool>) {
    return Keep(key, std::make_unique<BoolCodec>());
  } else if constexpr (std::is_integral_v<V>) {
    return Keep(key, std::make_unique<IntegerCodec<V>>());
  } else if constexpr (std::is_floating_point_v<V>) {
    return Keep(key, std::make_unique<RealCodec<V>>());
  } else if constexpr (std::is_same_v<V, std::string>) {
    return Keep(key, std::make_unique<StringCodec>());
  } else if constexpr (std::is_same_v<V, glm::vec2>) {
    return Keep(key, std::make_unique<VectorCodec<2>>());
  } else if constexpr (std::is_same_v<V, glm::vec3>) {
    return Keep(key, std::make_unique<VectorCodec<3>>());
  } else if constexpr (std::is_same_v<V, glm::vec4>) {
    return Keep(key, std::make_unique<VectorCodec<4>>());
  } else if constexpr (std::is_same_v<V, glm::quat>) {
    return Keep(key, std::make_unique<RotationCodec>());
  } else if constexpr (std::is_same_v<V, Color>) {
    return Keep(key, std::make_unique<ColorCodec>());
  } else if constexpr (std::is_same_v<V, GameObject*>) {
    // This and the other exact pointer types must stay above the general pointer case, which would
    // treat them as references to components.
    return Keep(key, std::make_unique<ObjectRefCodec>());
  } else if constexpr (std::is_same_v<V, WeakRef<GameObject>>) {
    return Keep(key, std::make_unique<WeakObjectRefCodec>());
  } else if constexpr (std::is_same_v<V, Transform*>) {
    return Keep(key, std::make_unique<TransformRefCodec>());
  } else if constexpr (std::is_same_v<V, const Prefab*>) {
    return Keep(key, std::make_unique<TemplateRefCodec>());
  } else if constexpr (std::is_same_v<V, Multicast<>>) {
    return Keep(key, std::make_unique<CallbackListCodec>(*this));
  } else if constexpr (std::is_pointer_v<V>) {
    using Target = std::remove_pointer_t<V>;
    static_assert(requires { sizeof(Target); },
                  "a reference field needs the full definition of the component type it names: include its header");
    // Repeats the condition of the assertion above. For an incomplete type the codec is then not
    // built, and the clear message is not buried under further errors.
    if constexpr (requires { sizeof(Target); }) {
      // The codec finds its target by dynamic_cast, and casting from an interface back to
      // Component needs virtual functions.
      static_assert(std::is_polymorphic_v<Target>, "pointer fields name components (or interfaces of them)");
      return Keep(key, std::make_unique<ComponentRefCodec<Target, V>>());
    }
  } else if constexpr (IsWeakRef<V>::value) {
    static_assert(requires { sizeof(typename IsWeakRef<V>::Target); },
                  "a reference field needs the full definition of the component type it names: include its header");
    if constexpr (requires { sizeof(typename IsWeakRef<V>::Target); })
      return Keep(key, std::make_unique<ComponentRefCodec<typename IsWeakRef<V>::Target, V>>());
  } else if constexpr (IsVector<V>::value) {
    // std::vector<bool> packs its flags and has no real bool to point at, while ListCodec hands
    // the address of each element to the codec.
    static_assert(!std::is_same_v<typename V::value_type, bool>, "use std::vector<char> or a struct for flag lists");
    // Calls itself for the element, so a list of lists of integers stores the integer codec first,
    // then the inner list, then the outer one. Each list refers to a codec already kept.
    const FieldCodec& element = CodecOf<typename V::value_type>();
    return Keep(key, std::make_unique<ListCodec<typename V::value_type>>(element));
  } else {
    // Thrown at run time and not at compile time, because whether a struct or enum has been
    // registered is known only then. The call never returns, so this branch needs no value.
    NoCodec(typeid(V));
  }
}

template <class T>
ComponentType<T> ComponentRegistry::Add(std::string name) {
  static_assert(std::is_base_of_v<Component, T>, "Add registers component types; use Struct for plain values");
  static_assert(std::is_default_constructible_v<T>, "a scene file creates components with their default constructor");
  const std::string_view runtime = ShortTypeName(typeid(T));
  // An empty name falls back to the short C++ name. Duplicates throw here, before the rest of the
  // entry is filled.
  ComponentTypeInfo& info = NewType(name.empty() ? std::string(runtime) : std::move(name), std::type_index(typeid(T)));
  info.runtimeName = runtime;
  info.hooks = HooksOf<T>();
  info.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
  // Only this place knows the registered type, so the adjustment from the Component base is fixed
  // here for later use by Defaults and the field accessors.
  info.self = [](Component& c) -> void* { return static_cast<T*>(&c); };
  return ComponentType<T>(*this, info);
}

template <class T>
StructType<T> ComponentRegistry::Struct(std::string name) {
  static_assert(std::is_default_constructible_v<T>, "struct values are created with their default constructor");
  if (name.empty()) name = std::string(ShortTypeName(typeid(T)));
  auto owned = std::make_unique<StructCodec>(std::move(name));
  StructCodec& codec = *owned;
  // Stored before its fields are added. The reference taken above stays valid, and a struct may
  // hold a vector of its own type, since CodecOf already finds the struct.
  Keep(std::type_index(typeid(T)), std::move(owned));
  return StructType<T>(*this, codec);
}

template <class E>
void ComponentRegistry::Enum(std::string name, std::initializer_list<std::pair<std::string_view, E>> values) {
  static_assert(std::is_enum_v<E>, "Enum registers enum types");
  std::vector<std::pair<std::string, std::int64_t>> names;
  // The names are copied into strings, so the views passed in need not last. The order is kept and
  // decides which name is written when two share a value.
  for (const auto& [n, v] : values) names.emplace_back(std::string(n), static_cast<std::int64_t>(v));
  Keep(std::type_index(typeid(E)), std::make_unique<EnumCodec<E>>(std::move(name), std::move(names)));
}

template <class T>
template <class V, class B>
ComponentType<T>& ComponentType<T>::Field(std::string name, V B::*member) {
  // These two keys sit beside the fields in the same JSON object, so a field with either name
  // could not be told apart from them.
  if (name == "type" || name == "enabled")
    throw std::logic_error("\"" + name + "\" is a reserved key of a component in a scene file");
  if (info_.fields.Find(name)) throw std::logic_error(info_.name + " registers the field \"" + name + "\" twice");
  // The codec is found before the field is added, so an unregistered value type throws and leaves
  // the list unchanged.
  info_.fields.Add(MakeField<T>(std::move(name), registry_.template CodecOf<V>(), member));
  return *this;
}

template <class T>
template <class V, class B>
ComponentType<T>& ComponentType<T>::Field(std::string name, V B::*member, const FieldCodec& codec) {
  if (name == "type" || name == "enabled")
    throw std::logic_error("\"" + name + "\" is a reserved key of a component in a scene file");
  if (info_.fields.Find(name)) throw std::logic_error(info_.name + " registers the field \"" + name + "\" twice");
  // The codec is used for this field alone and is not stored under the value's type; other fields
  // of that type still get the usual one.
  info_.fields.Add(MakeField<T>(std::move(name), codec, member));
  return *this;
}

template <class T>
template <class V, class B>
StructType<T>& StructType<T>::Field(std::string name, V B::*member) {
  // Struct values reserve no keys, so "type" and "enabled" are allowed here; only duplicates are
  // refused.
  if (codec_.fields().Find(name)) throw std::logic_error(codec_.name() + " registers the field \"" + name + "\" twice");
  codec_.fields().Add(MakeField<T>(std::move(name), registry_.template CodecOf<V>(), member));
  return *this;
}

}  // namespace shelter
