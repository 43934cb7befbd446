#include "engine/scene/SceneBuilder.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneLoadError.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace shelter {
namespace {

// Deep enough for any real hierarchy, shallow enough that a hostile file cannot exhaust
// the stack; template nesting also catches a template that contains itself.
constexpr int kMaxDepth = 64;
constexpr int kMaxTemplateDepth = 16;

constexpr std::string_view kObjectKeys[] = {"name", "active", "static", "position", "rotation", "scale",
                                            "components", "children"};
constexpr std::string_view kInstanceKeys[] = {"template", "name", "active", "static", "position",
                                              "rotation", "scale", "set", "children"};

template <std::size_t N>
std::string KeyList(const std::string_view (&keys)[N]) {
  std::string out;
  for (const auto k : keys) out += (out.empty() ? "" : ", ") + std::string(k);
  return out;
}

template <std::size_t N>
const std::string* UnknownKey(const nlohmann::json& node, const std::string_view (&keys)[N]) {
  for (const auto& [key, value] : node.items())
    if (std::find(std::begin(keys), std::end(keys), key) == std::end(keys)) return &key;
  return nullptr;
}

std::string ChildPath(const GameObject* parent, std::string_view label) {
  return parent ? parent->path() + "/" + std::string(label) : std::string(label);
}

}  // namespace

SceneBuilder::SceneBuilder(const SceneFile& file, Scene& scene, bool strict)
    : file_(file), registry_(file.registry()), scene_(scene), strict_(strict) {}

void SceneBuilder::Defer(const ReadSite& site, std::function<void(const ReadSite&)> resolve) {
  pending_.push_back(Pending{site.Settled(), std::move(resolve), nullptr, 0, false});
}

const Prefab* SceneBuilder::FindTemplate(std::string_view name) const { return file_.FindTemplate(name); }

void SceneBuilder::Fail(std::string_view file, std::string_view where, std::string_view problem) const {
  throw SceneLoadError(fmt::format("{}: object \"{}\": {}", file, where, problem));
}

GameObject& SceneBuilder::BuildObject(const nlohmann::json& node, std::string_view file, GameObject* parent,
                                      std::string_view label) {
  return Node(node, file, parent, nullptr, false, label, 0, 0);
}

GameObject& SceneBuilder::BuildTemplate(const JsonPrefab& prefab, GameObject* parent) {
  return Node(prefab.node(), prefab.fileName(), parent, nullptr, true, prefab.name(), 0, 1, prefab.name());
}

GameObject& SceneBuilder::Node(const nlohmann::json& node, std::string_view file, GameObject* parent, GameObject* scope,
                               bool scopeIsSelf, std::string_view label, int depth, int templateDepth,
                               std::string_view fallbackName) {
  if (!node.is_object()) Fail(file, ChildPath(parent, label), "expected an object, got " + DescribeJson(node));
  if (depth > kMaxDepth) Fail(file, ChildPath(parent, label), fmt::format("objects nest deeper than {}", kMaxDepth));
  if (node.contains("template")) return Instance(node, file, parent, scope, scopeIsSelf, label, depth, templateDepth);
  if (const auto* key = UnknownKey(node, kObjectKeys))
    Fail(file, ChildPath(parent, label), fmt::format("unknown key \"{}\" (an object has {}; a template instance has "
                                                     "\"template\")", *key, KeyList(kObjectKeys)));

  GameObject& object = Create(node, file, parent, label, depth, fallbackName);
  if (scopeIsSelf) scope = &object;
  ReadTransform(node, file, object);
  if (const auto it = node.find("components"); it != node.end()) {
    if (!it->is_array()) Fail(file, object.path(), "\"components\": expected a list, got " + DescribeJson(*it));
    for (std::size_t i = 0; i < it->size(); ++i) ReadComponent((*it)[i], file, object, scope, i);
  }
  Children(node, file, object, scope, depth, templateDepth);
  return object;
}

GameObject& SceneBuilder::Instance(const nlohmann::json& node, std::string_view file, GameObject* parent,
                                   GameObject* scope, bool scopeIsSelf, std::string_view label, int depth,
                                   int templateDepth) {
  // Made only for a message: most instances are fine.
  const auto where = [&] { return ChildPath(parent, label); };
  if (const auto* key = UnknownKey(node, kInstanceKeys))
    Fail(file, where(), fmt::format("unknown key \"{}\" (a template instance has {})", *key, KeyList(kInstanceKeys)));
  const auto& name = node["template"];
  if (!name.is_string()) Fail(file, where(), "\"template\": expected a template name, got " + DescribeJson(name));
  const JsonPrefab* prefab = file_.FindTemplate(name.get_ref<const std::string&>());
  if (!prefab) Fail(file, where(), fmt::format("\"template\": no template named {}", DescribeJson(name)));
  if (templateDepth >= kMaxTemplateDepth)
    Fail(file, where(), fmt::format("templates nest deeper than {} (does \"{}\" contain itself?)", kMaxTemplateDepth,
                                  prefab->name()));

  const std::size_t mark = pending_.size();
  GameObject& object =
      Node(prefab->node(), prefab->fileName(), parent, nullptr, true, label, depth, templateDepth + 1, prefab->name());
  if (scopeIsSelf) scope = &object;
  if (const auto it = node.find("name"); it != node.end()) {
    if (!it->is_string()) Fail(file, object.path(), "\"name\": expected a string, got " + DescribeJson(*it));
    object.SetName(it->get<std::string>());
  }
  ReadTransform(node, file, object);
  if (const auto it = node.find("set"); it != node.end()) ReadOverrides(*it, file, object, scope, mark);
  Children(node, file, object, scope, depth, templateDepth);
  return object;
}

GameObject& SceneBuilder::Create(const nlohmann::json& node, std::string_view file, GameObject* parent,
                                 std::string_view label, int depth, std::string_view fallbackName) {
  std::string name(fallbackName);
  if (const auto it = node.find("name"); it != node.end()) {
    if (!it->is_string()) Fail(file, ChildPath(parent, label), "\"name\": expected a string, got " + DescribeJson(*it));
    name = it->get<std::string>();
    if (name.find('/') != std::string::npos)
      Fail(file, ChildPath(parent, label), fmt::format("the name \"{}\" contains '/', which separates paths", name));
  }
  GameObject& object = scene_.CreateObject(std::move(name), parent);
  // Everything deeper goes with its root when a failed build is rolled back.
  if (depth == 0) built_.push_back(&object);
  return object;
}

void SceneBuilder::ReadTransform(const nlohmann::json& node, std::string_view file, GameObject& object) {
  ReadSite site(*this, file, &object, nullptr, object.path(), {}, {});
  if (const auto it = node.find("active"); it != node.end()) {
    site.Push("active");
    if (!it->is_boolean()) site.Fail("true or false", *it);
    site.Pop();
    object.SetActive(it->get<bool>());
  }
  if (const auto it = node.find("static"); it != node.end()) {
    site.Push("static");
    if (!it->is_boolean()) site.Fail("true or false", *it);
    site.Pop();
    object.isStatic = it->get<bool>();
  }
  const VectorCodec<3> vec3;
  if (const auto it = node.find("position"); it != node.end()) {
    glm::vec3 p{0.f};
    site.Push("position");
    vec3.Read(*it, &p, site);
    site.Pop();
    object.transform().SetLocalPosition(p);
  }
  if (const auto it = node.find("rotation"); it != node.end()) {
    glm::vec3 r{0.f};
    site.Push("rotation");
    vec3.Read(*it, &r, site);
    site.Pop();
    object.transform().SetLocalEulerAngles(r);
  }
  if (const auto it = node.find("scale"); it != node.end()) {
    glm::vec3 s{1.f};
    site.Push("scale");
    double uniform = 0;
    if (it->is_number() && ReadReal(*it, false, uniform)) {
      s = glm::vec3(static_cast<float>(uniform));
    } else if (!it->is_array()) {
      site.Fail("a number or an array of 3 numbers", *it);
    } else {
      vec3.Read(*it, &s, site);
    }
    site.Pop();
    object.transform().SetLocalScale(s);
  }
}

void SceneBuilder::ReadComponent(const nlohmann::json& node, std::string_view file, GameObject& object,
                                 GameObject* scope, std::size_t index) {
  std::string where = object.path();
  const std::string label = fmt::format("components[{}]", index);
  if (!node.is_object())
    Fail(file, where, fmt::format("{}: expected an object with a \"type\", got {}", label, DescribeJson(node)));
  const auto type = node.find("type");
  if (type == node.end() || !type->is_string())
    Fail(file, where, fmt::format("{}: expected a component type name in \"type\"", label));
  const ComponentTypeInfo* info = registry_.Find(type->get_ref<const std::string&>());
  if (!info) Fail(file, where, fmt::format("{}: unknown component type {}", label, DescribeJson(*type)));

  Component& component = object.AddComponent(info->create(), info->runtimeName, info->hooks);
  ReadSite site(*this, file, &object, scope, std::move(where), info->name, {});
  if (const auto it = node.find("enabled"); it != node.end()) {
    site.Push("enabled");
    if (!it->is_boolean()) site.Fail("true or false", *it);
    site.Pop();
    component.SetEnabled(it->get<bool>());
  }
  ReadFields(*info, node, component, site, pending_.size());
}

void SceneBuilder::ReadFields(const ComponentTypeInfo& type, const nlohmann::json& fields, Component& component,
                              ReadSite& site, std::size_t cancelFrom) {
  void* self = type.self(component);
  for (const auto& [key, value] : fields.items()) {
    if (key == "type" || key == "enabled") continue;
    const FieldInfo* field = type.fields.Find(key);
    site.Push(key);
    if (!field) site.FailText(fmt::format("{} has no such field (its fields: {})", type.name, type.fields.Names()));
    const std::size_t index = type.fields.IndexOf(*field);
    // A new value replaces what the template set, references included.
    for (std::size_t i = cancelFrom; i < pending_.size(); ++i)
      if (pending_[i].owner == &component && pending_[i].field == index) pending_[i].cancelled = true;
    const std::size_t before = pending_.size();
    field->codec->Read(value, field->In(self), site);
    for (std::size_t i = before; i < pending_.size(); ++i) {
      pending_[i].owner = &component;
      pending_[i].field = index;
    }
    site.Pop();
  }
}

void SceneBuilder::ReadOverrides(const nlohmann::json& set, std::string_view file, GameObject& root, GameObject* scope,
                                 std::size_t cancelFrom) {
  if (!set.is_object()) Fail(file, root.path(), "\"set\": expected an object of \"[child path/]Component\": {fields}");
  for (const auto& [key, fields] : set.items()) {
    const auto slash = key.rfind('/');
    const std::string childPath = slash == std::string::npos ? std::string() : key.substr(0, slash);
    const std::string typeName = slash == std::string::npos ? key : key.substr(slash + 1);
    GameObject* target = root.Find(childPath);
    if (!target) Fail(file, root.path(), fmt::format("\"set\": the template has no object \"{}\"", childPath));
    const ComponentTypeInfo* info = registry_.Find(typeName);
    if (!info) Fail(file, target->path(), fmt::format("\"set\": unknown component type \"{}\"", typeName));
    Component* component = target->ComponentOfType(info->type);
    if (!component) Fail(file, target->path(), fmt::format("\"set\": the object has no {} component", typeName));
    ReadSite site(*this, file, target, scope, target->path(), info->name, {});
    if (!fields.is_object()) site.Fail("an object of fields", fields);
    if (const auto it = fields.find("enabled"); it != fields.end()) {
      site.Push("enabled");
      if (!it->is_boolean()) site.Fail("true or false", *it);
      site.Pop();
      component->SetEnabled(it->get<bool>());
    }
    if (fields.contains("type")) site.FailText("\"type\" cannot be changed on a template instance");
    ReadFields(*info, fields, *component, site, cancelFrom);
  }
}

void SceneBuilder::Children(const nlohmann::json& node, std::string_view file, GameObject& object, GameObject* scope,
                            int depth, int templateDepth) {
  const auto it = node.find("children");
  if (it == node.end()) return;
  if (!it->is_array()) Fail(file, object.path(), "\"children\": expected a list, got " + DescribeJson(*it));
  for (std::size_t i = 0; i < it->size(); ++i)
    Node((*it)[i], file, &object, scope, false, fmt::format("children[{}]", i), depth + 1, templateDepth);
}

void SceneBuilder::ResolveReferences() {
  // Resolving never adds entries, but index access keeps this safe if it ever does.
  for (std::size_t i = 0; i < pending_.size(); ++i) {
    if (pending_[i].cancelled) continue;
    if (strict_ && !problems_) {
      pending_[i].resolve(pending_[i].site);
      continue;
    }
    try {
      pending_[i].resolve(pending_[i].site);
    } catch (const SceneLoadError& e) {
      if (problems_)
        problems_->push_back(e.what());
      else
        Log::Error(e.what());
    }
  }
  pending_.clear();
}

void SceneBuilder::Rollback() {
  for (auto it = built_.rbegin(); it != built_.rend(); ++it) scene_.DestroyImmediate(**it);
  built_.clear();
  pending_.clear();
}

}  // namespace shelter
