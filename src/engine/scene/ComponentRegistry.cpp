/*
 * Looks up registered component types, fields, methods and codecs, and moves whole sets of fields
 * between JSON and an object. Registration fills the tables through NewType and Keep, which refuse
 * duplicates with a logic_error. Reading goes key by key: the field is found by name, its address
 * worked out from the owner, and its codec called with the site. Struct values take the same
 * route, so structs nest to any depth.
 */
#include "engine/scene/ComponentRegistry.h"

#include <fmt/format.h>

#include <algorithm>

namespace shelter {

// A linear search for the exact name. The pointer leads into the vector, so adding another field
// can make it invalid.
const FieldInfo* FieldList::Find(std::string_view name) const {
  for (const auto& f : fields_)
    if (f.name == name) return &f;
  return nullptr;
}

std::string FieldList::Names() const {
  if (fields_.empty()) return "none";
  std::string names;
  for (const auto& f : fields_) names += (names.empty() ? "" : ", ") + f.name;
  return names;
}

// Driven by the keys in the file, not by the field list: a field the file leaves out keeps the
// value it has in the owner. An unknown key is an error, not ignored.
void FieldList::ReadObject(const nlohmann::json& object, void* owner, ReadSite& site, std::string_view ownerName,
                           std::initializer_list<std::string_view> skip) const {
  for (const auto& [key, value] : object.items()) {
    if (std::find(skip.begin(), skip.end(), key) != skip.end()) continue;
    const FieldInfo* field = Find(key);
    // Pushed before the check for an unknown key, so that the error's field path includes the key.
    site.Push(key);
    if (!field) site.FailText(fmt::format("{} has no such field (its fields: {})", ownerName, Names()));
    field->codec->Read(value, field->In(owner), site);
    site.Pop();
  }
}

// Writes every field, also those that still hold their default. With no fields the result is an
// empty object, not null.
nlohmann::json FieldList::Write(const void* owner) const {
  nlohmann::json out = nlohmann::json::object();
  for (const auto& f : fields_) out[f.name] = f.codec->Write(f.In(owner));
  return out;
}

void StructCodec::Read(const nlohmann::json& v, void* field, ReadSite& site) const {
  // ReadObject expects an object; this check keeps an array or a plain value from reaching it.
  if (!v.is_object()) site.Fail(Expected(), v);
  fields_.ReadObject(v, field, site, name_);
}

// Creates a component on no object, writes its fields and destroys it on return. The component
// goes through self first, since the field accessors expect the registered type and not the
// Component base.
nlohmann::json ComponentTypeInfo::Defaults() const {
  const std::unique_ptr<Component> fresh = create();
  return fields.Write(self(*fresh));
}

// The pointer leads into the vector of methods and holds only until another method is added.
const ComponentMethod* ComponentTypeInfo::FindMethod(std::string_view method) const {
  for (const auto& [name, call] : methods)
    if (name == method) return &call;
  return nullptr;
}

std::string ComponentTypeInfo::MethodNames() const {
  std::string names;
  for (const auto& [name, call] : methods) names += (names.empty() ? "" : ", ") + name;
  return names;
}

ComponentRegistry::ComponentRegistry() = default;

ComponentTypeInfo& ComponentRegistry::NewType(std::string name, std::type_index type) {
  // Both checks come before any change, so a throw leaves the tables as they were. The name and
  // the C++ type must each be new.
  if (byName_.contains(name)) throw std::logic_error("the component type \"" + name + "\" is registered twice");
  if (byType_.contains(type)) throw std::logic_error("the component type behind \"" + name + "\" is registered twice");
  auto info = std::make_unique<ComponentTypeInfo>();
  info->name = std::move(name);
  info->type = type;
  // The entry lives on the heap, so this reference and the pointers in both maps stay valid when
  // the vector grows.
  ComponentTypeInfo& ref = *info;
  types_.push_back(std::move(info));
  byName_.emplace(ref.name, &ref);
  byType_.emplace(type, &ref);
  return ref;
}

const ComponentTypeInfo* ComponentRegistry::Find(std::string_view name) const {
  const auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

// Matches the exact type only; a class derived from a registered component is not found through
// its base.
const ComponentTypeInfo* ComponentRegistry::Find(std::type_index type) const {
  const auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

// The names come out sorted, because the map is ordered by name.
std::vector<std::string> ComponentRegistry::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, info] : byName_) names.push_back(name);
  return names;
}

const FieldCodec* ComponentRegistry::FindCodec(std::type_index type) const {
  const auto it = codecs_.find(type);
  return it == codecs_.end() ? nullptr : it->second.get();
}

// Takes ownership and allows one codec per type. CodecOf also stores its built-in choices here, so
// a custom codec must be registered before the first field of that type; afterwards it throws.
const FieldCodec& ComponentRegistry::Keep(std::type_index type, std::unique_ptr<FieldCodec> codec) {
  if (codecs_.contains(type)) throw std::logic_error("a value type has two codecs");
  const FieldCodec& ref = *codec;
  codecs_.emplace(type, std::move(codec));
  return ref;
}

void ComponentRegistry::NoCodec(const std::type_info& type) {
  throw std::logic_error(fmt::format("no scene-file codec for {}; register it with Struct, Enum or Codec first",
                                     ShortTypeName(type)));
}

}  // namespace shelter
