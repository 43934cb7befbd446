/*
 * Reads a JSON list of calls into a Multicast<> field, in two stages. Names of types and methods
 * are resolved against the registry straight away; finding the target object and adding the
 * callback is deferred, since that object may not exist yet. The field is cleared at once and
 * filled by the deferred steps.
 */
#include "engine/scene/CallbackListCodec.h"

#include "engine/core/Callback.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"

#include <fmt/format.h>

namespace shelter {
namespace {

// The returned reference points into the call's JSON, so it is valid only while that lives. A
// missing member is reported with a null value.
const std::string& Text(const nlohmann::json& call, const char* member, ReadSite& site) {
  const auto it = call.find(member);
  if (it == call.end() || !it->is_string()) {
    site.Push(member);
    site.Fail("a string", it == call.end() ? nlohmann::json() : *it);
  }
  return it->get_ref<const std::string&>();
}

}  // namespace

void CallbackListCodec::Read(const nlohmann::json& value, void* field, ReadSite& site) const {
  auto& list = *static_cast<Multicast<>*>(field);
  if (!value.is_array()) site.Fail(Expected(), value);
  // The file's list is the field's whole value (an override replaces a template's calls).
  list.Clear();
  for (std::size_t i = 0; i < value.size(); ++i) {
    site.PushIndex(i);
    const nlohmann::json& call = value[i];
    if (!call.is_object()) site.Fail("a call { \"object\": path, \"component\": type, \"method\": name }", call);
    for (const auto& member : call.items())
      if (member.key() != "object" && member.key() != "component" && member.key() != "method")
        site.FailText(fmt::format("unknown member \"{}\" of a call (object, component, method)", member.key()));
    const std::string& path = Text(call, "object", site);
    const std::string& typeName = Text(call, "component", site);
    const std::string& methodName = Text(call, "method", site);
    const ComponentTypeInfo* type = registry_.Find(typeName);
    if (!type) site.FailText(fmt::format("unknown component type \"{}\"", typeName));
    const ComponentMethod* method = type->FindMethod(methodName);
    if (!method) {
      const std::string names = type->MethodNames();
      site.FailText(fmt::format("{} has no method \"{}\" to call ({})", typeName, methodName,
                                names.empty() ? "it has none" : "it has " + names));
    }
    // The path is captured as a string copy, but the list by reference, so the field must stay in
    // place until the deferred step runs.
    site.Defer([&list, path, type, method, i](const ReadSite& at) {
      GameObject* target = at.FindObject(path);
      if (!target) at.FailText(fmt::format("no object \"{}\"", path));
      Component* component = target->ComponentOfType(type->type);
      if (!component) at.FailText(fmt::format("the object \"{}\" has no {} component", path, type->name));
      const ComponentMethod call = *method;
      // Tagging with the list's address and i + 1 gives each call in the list its own key: the
      // first gets 1, the second 2.
      list.Add(CallbackKey::Tag(&list, i + 1), [weak = WeakRef<Component>(component), call] {
        if (Component* live = weak.Get()) call(*live);
      });
    });
    site.Pop();
  }
}

}  // namespace shelter
