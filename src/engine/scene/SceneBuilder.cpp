/*
 * Turns JSON nodes into objects and components in two passes. The first walks a node tree, creates
 * objects parent first, reads their values and queues each deferred reference with the place it
 * was read at. The second, ResolveReferences, runs once the caller has built everything and
 * performs the queued lookups in order. Nodes inside templates leave plans behind in the
 * SceneFile, so later copies skip key scanning and most checks. Errors in the first pass are
 * thrown as SceneLoadError, and the caller is then expected to call Rollback, which removes what
 * was built.
 */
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
// Instance refuses at templateDepth 16, and the outermost template is built at 1, so sixteen
// templates may sit inside one another.
constexpr int kMaxTemplateDepth = 16;

// These two lists are used for error messages. ScanKeys decides what is accepted, so a new key has
// to be added in both places.
constexpr std::string_view kObjectKeys[] = {"name", "active", "static", "position", "rotation", "scale",
                                            "components", "children"};
constexpr std::string_view kInstanceKeys[] = {"template", "name", "active", "static", "position",
                                              "rotation", "scale", "set", "children"};

// Joins the keys with a comma and a space, as in "name, active, static"; N is deduced from the
// array.
template <std::size_t N>
std::string KeyList(const std::string_view (&keys)[N]) {
  std::string out;
  for (const auto k : keys) out += (out.empty() ? "" : ", ") + std::string(k);
  return out;
}

}  // namespace

// With strict set, the first failed lookup is thrown out of ResolveReferences unless a problem
// list collects the messages; otherwise failures are logged. site_ is one shared buffer that gets
// a Reset before each use.
SceneBuilder::SceneBuilder(const SceneFile& file, Scene& scene, bool strict)
    : file_(file), registry_(file.registry()), scene_(scene), strict_(strict), site_(*this, {}, nullptr, nullptr) {}

// Names an object that may not exist yet, so the label stands in for its name: the third child of
// "Level" becomes "Level/children[2]", and a template root without a parent is just the template's
// name.
std::string SceneBuilder::ChildPath(const GameObject* parent, const Label& label) {
  const std::string text = label.list ? fmt::format("{}[{}]", label.list, label.index) : std::string(label.text);
  return parent ? parent->path() + "/" + text : text;
}

// A closure has no JSON value to be recognised by, so it gets a site of its own that holds its
// index in closures_.
void SceneBuilder::Defer(const ReadSite& site, std::function<void(const ReadSite&)> resolve) {
  closures_.push_back(std::move(resolve));
  Settle(site, nullptr, nullptr, nullptr, nullptr, static_cast<std::uint32_t>(closures_.size() - 1));
}

// The address of the value is kept and serves as its identity, so the JSON has to stay in place
// until the lookups have run.
void SceneBuilder::Defer(const ReadSite& site, DeferredLookup lookup, const void* context, void* field,
                         const nlohmann::json& value) {
  Settle(site, lookup, context, field, &value, 0);
}

// Queues one lookup. What differs per copy (field address, holder) goes into pending_, while what
// is the same for each copy (lookup, file, component, field text) goes into a shared DeferSite.
void SceneBuilder::Settle(const ReadSite& site, DeferredLookup lookup, const void* context, void* field,
                          const nlohmann::json* value, std::uint32_t closure) {
  // The same value deferred again (another copy of its template) is read at the same
  // place, so its site is shared; a reader that defers one value in two ways gets a site
  // for each. Copies defer in the order the first one did, so the site after the last one
  // used is tried first.
  const auto sameText = [](std::string_view a, std::string_view b) {
    // Views of the same buffer are equal without reading the characters, which is the usual case
    // for file and component names.
    return (a.data() == b.data() && a.size() == b.size()) || a == b;
  };
  const auto same = [&](std::uint32_t index) {
    const DeferSite& known = sites_[index];
    return known.value == value && known.lookup == lookup && known.context == context &&
           sameText(known.file, site.file()) && sameText(known.component, site.component()) &&
           std::string_view(fieldTexts_).substr(known.fieldAt, known.fieldSize) == site.field();
  };
  std::uint32_t index = 0;
  // Say a template holds three references. The first copy makes sites 0, 1 and 2. The second
  // copy's first reference finds site 0 through the map, which sets nextSite_ to 1, so its other
  // two match here without a map lookup.
  if (value && nextSite_ < sites_.size() && same(nextSite_)) {
    index = nextSite_;
  } else if (const auto known = value ? siteOfValue_.find(value) : siteOfValue_.end(); known != siteOfValue_.end()) {
    // The map keeps the first site made for a value. A second way of deferring the same value is
    // found again through nextSite_ or gets another site.
    index = same(known->second) ? known->second : NewSite(site, lookup, context, value, closure);
  } else {
    index = NewSite(site, lookup, context, value, closure);
    if (value) siteOfValue_.emplace(value, index);
  }
  nextSite_ = index + 1;
  const auto renames = static_cast<std::uint32_t>(renames_.size());
  // Scope and rename count stay the same over long stretches, so they are stored once per run. The
  // run has to be added before the entry below, because its start is the index that entry is about
  // to take.
  if (runs_.empty() || runs_.back().scope != site.scope() || runs_.back().renames != renames)
    runs_.push_back(PendingRun{pending_.size(), site.scope(), renames});
  // The owner and field index are not known here; ReadField fills them in once the codec returns.
  pending_.push_back(Pending{field, site.holder(), nullptr, index, 0, 0});
}

// Field texts share one string and are kept as offset and length, since views into it would dangle
// when it grows. After "target" at 0 with size 6, the next text starts at 6.
std::uint32_t SceneBuilder::NewSite(const ReadSite& site, DeferredLookup lookup, const void* context,
                                    const nlohmann::json* value, std::uint32_t closure) {
  const std::string_view text = site.field();
  const auto at = static_cast<std::uint32_t>(fieldTexts_.size());
  fieldTexts_.append(text);
  sites_.push_back(DeferSite{lookup, context, closure, value, site.file(), site.component(), at,
                             static_cast<std::uint32_t>(text.size())});
  return static_cast<std::uint32_t>(sites_.size() - 1);
}

// Rebuilds a path with older names. If rename 0 turned "Crate" into "Box", a lookup deferred at
// count 0 reports "Crate" and one deferred at count 1 reports "Box".
std::string SceneBuilder::PathAsOf(const GameObject& object, std::size_t renames) const {
  // No rename happened since, so the current path is right; kCurrentNames, the largest size_t,
  // also ends here.
  if (renames >= renames_.size()) return object.path();
  // The index by object is made on demand and extended by the renames added since the last call.
  // Entries are appended in rising order, which the search below relies on.
  for (; renamesIndexed_ < renames_.size(); ++renamesIndexed_)
    renamedAt_[renames_[renamesIndexed_].object].push_back(static_cast<std::uint32_t>(renamesIndexed_));
  std::vector<std::string_view> names;
  for (const GameObject* o = &object; o; o = o->parent()) {
    std::string_view name = o->name();
    // The first rename after the lookup was deferred holds the name the object had then.
    if (const auto it = renamedAt_.find(o); it != renamedAt_.end())
      for (const std::uint32_t i : it->second)
        if (i >= renames) {
          name = renames_[i].before;
          break;
        }
    names.push_back(name);
  }
  // The walk went from the object up to its root, so the names are joined backwards.
  std::string path;
  for (auto it = names.rbegin(); it != names.rend(); ++it) {
    if (it != names.rbegin()) path += '/';
    path += *it;
  }
  return path;
}

const Prefab* SceneBuilder::FindTemplate(std::string_view name) const { return file_.FindTemplate(name); }

void SceneBuilder::Fail(std::string_view file, std::string_view where, std::string_view problem) const {
  throw SceneLoadError(fmt::format("{}: object \"{}\": {}", file, where, problem));
}

// Starts at template depth 0, where plans are neither stored nor used, and with no scope object,
// so this tree is not confined to a template root. The label gives messages such as "objects[3]".
GameObject& SceneBuilder::BuildObject(const nlohmann::json& node, std::string_view file, GameObject* parent,
                                      std::size_t index) {
  return Node(node, file, parent, nullptr, false, Label{{}, "objects", index}, 0, 0);
}

// Template depth 1 turns the plans on, and the new root becomes its own scope, so references
// resolve inside this copy. The template's name is used if the node has none.
GameObject& SceneBuilder::BuildTemplate(const JsonPrefab& prefab, GameObject* parent) {
  return Node(prefab.node(), prefab.fileName(), parent, nullptr, true, Label{prefab.name()}, 0, 1, prefab.name());
}

namespace {

// Sorts the keys in one pass. Whether the node is an object or an instance is not known until
// "template" has been seen, so the first key unfit for each kind is remembered and the caller
// reports the one that applies. With both "components" and "template" present, Instance complains
// about "components".
NodeKeys ScanKeys(const nlohmann::json& node) {
  NodeKeys keys;
  for (auto it = node.begin(); it != node.end(); ++it) {
    const std::string_view key = it.key();
    const nlohmann::json* value = &*it;
    bool ofObject = true;
    bool ofInstance = true;
    if (key == "name") {
      keys.name = value;
    } else if (key == "position") {
      keys.position = value;
    } else if (key == "rotation") {
      keys.rotation = value;
    } else if (key == "scale") {
      keys.scale = value;
    } else if (key == "children") {
      keys.children = value;
    } else if (key == "active") {
      keys.active = value;
    } else if (key == "static") {
      keys.isStatic = value;
    } else if (key == "components") {
      keys.components = value;
      ofInstance = false;
    } else if (key == "template") {
      keys.templateName = value;
      ofObject = false;
    } else if (key == "set") {
      keys.set = value;
      ofObject = false;
    } else {
      ofObject = ofInstance = false;
    }
    if (!ofObject && !keys.notOfObject) keys.notOfObject = &it.key();
    if (!ofInstance && !keys.notOfInstance) keys.notOfInstance = &it.key();
  }
  return keys;
}

}  // namespace

// Builds one node and everything below it. A template instance is handed to Instance, which calls
// back here with the template's own node, so depth and templateDepth are what bound the recursion.
GameObject& SceneBuilder::Node(const nlohmann::json& node, std::string_view file, GameObject* parent, GameObject* scope,
                               bool scopeIsSelf, const Label& label, int depth, int templateDepth,
                               std::string_view fallbackName) {
  if (!node.is_object()) Fail(file, ChildPath(parent, label), "expected an object, got " + DescribeJson(node));
  if (depth > kMaxDepth) Fail(file, ChildPath(parent, label), fmt::format("objects nest deeper than {}", kMaxDepth));
  auto& nodePlans = file_.plans().nodes;
  if (templateDepth > 0) {
    if (const auto known = nodePlans.find(&node); known != nodePlans.end()) {
      // Read before without an error: the checks that hold wherever the node is copied
      // are not made again.
      const NodePlan& plan = known->second;
      // The plan of an instance holds just its keys. The rest has to run again, because the
      // template depth and the parent differ from copy to copy.
      if (plan.keys.templateName)
        return Instance(plan.keys, file, parent, scope, scopeIsSelf, label, depth, templateDepth);
      GameObject& object = Create(plan.keys, file, parent, label, depth, fallbackName);
      // This has to come before the components are read, since their deferred references take the
      // scope along.
      if (scopeIsSelf) scope = &object;
      ApplyTransform(plan, object);
      for (const ComponentPlan* component : plan.components) ReadPlanned(*component, file, object, scope);
      Children(plan.keys, file, object, scope, depth, templateDepth);
      return object;
    }
  }
  const NodeKeys keys = ScanKeys(node);
  if (keys.templateName) {
    // What Instance checks holds or fails alike for every copy.
    if (templateDepth > 0) nodePlans.emplace(&node, NodePlan{keys});
    return Instance(keys, file, parent, scope, scopeIsSelf, label, depth, templateDepth);
  }
  if (keys.notOfObject)
    Fail(file, ChildPath(parent, label), fmt::format("unknown key \"{}\" (an object has {}; a template instance has "
                                                     "\"template\")", *keys.notOfObject, KeyList(kObjectKeys)));

  GameObject& object = Create(keys, file, parent, label, depth, fallbackName);
  if (scopeIsSelf) scope = &object;
  NodePlan plan{keys};
  ReadTransform(keys, file, object, templateDepth > 0 ? &plan : nullptr);
  if (const nlohmann::json* list = keys.components) {
    if (!list->is_array()) Fail(file, object.path(), "\"components\": expected a list, got " + DescribeJson(*list));
    for (std::size_t i = 0; i < list->size(); ++i)
      plan.components.push_back(ReadComponent((*list)[i], file, object, scope, i, templateDepth > 0));
  }
  // Stored after the components were read, so a node that threw leaves no plan. Children are not
  // part of it; they get plans of their own.
  if (templateDepth > 0) nodePlans.emplace(&node, std::move(plan));
  Children(keys, file, object, scope, depth, templateDepth);
  return object;
}

// Builds the template's tree first and then lays the instance's name, transform, overrides and
// extra children over it. Inside the template the scope is the new root; what the instance itself
// writes uses the scope of the surrounding file or template.
GameObject& SceneBuilder::Instance(const NodeKeys& keys, std::string_view file, GameObject* parent,
                                   GameObject* scope, bool scopeIsSelf, const Label& label, int depth,
                                   int templateDepth) {
  // Made only for a message: most instances are fine.
  const auto where = [&] { return ChildPath(parent, label); };
  if (keys.notOfInstance)
    Fail(file, where(),
         fmt::format("unknown key \"{}\" (a template instance has {})", *keys.notOfInstance, KeyList(kInstanceKeys)));
  const auto& name = *keys.templateName;
  if (!name.is_string()) Fail(file, where(), "\"template\": expected a template name, got " + DescribeJson(name));
  const JsonPrefab* prefab = file_.FindTemplate(name.get_ref<const std::string&>());
  if (!prefab) Fail(file, where(), fmt::format("\"template\": no template named {}", DescribeJson(name)));
  if (templateDepth >= kMaxTemplateDepth)
    Fail(file, where(), fmt::format("templates nest deeper than {} (does \"{}\" contain itself?)", kMaxTemplateDepth,
                                  prefab->name()));

  // Lookups queued from here on belong to this copy, so an override has to search no further back
  // for references to cancel.
  const std::size_t mark = pending_.size();
  // The template's root takes the instance's place in the tree, hence the same depth, but its
  // texts are reported against the template's file.
  GameObject& object =
      Node(prefab->node(), prefab->fileName(), parent, nullptr, true, label, depth, templateDepth + 1, prefab->name());
  if (scopeIsSelf) scope = &object;
  if (const nlohmann::json* given = keys.name) {
    if (!given->is_string()) Fail(file, object.path(), "\"name\": expected a string, got " + DescribeJson(*given));
    // The old name is recorded before it changes. Lookups queued by the template's tree carry a
    // lower rename count, so their messages still show the name from the template.
    renames_.push_back(Rename{&object, object.name()});
    object.SetName(given->get<std::string>());
  }
  ReadTransform(keys, file, object);
  // Overrides come before the extra children, so their paths are looked up while just the
  // template's own objects exist. Keys the instance leaves out keep the template's values.
  if (keys.set) ReadOverrides(*keys.set, file, object, scope, mark);
  Children(keys, file, object, scope, depth, templateDepth);
  return object;
}

// All checks on the name come before the object is created, so a bad name leaves nothing behind.
// Without a name or a fallback the object's name is empty.
GameObject& SceneBuilder::Create(const NodeKeys& keys, std::string_view file, GameObject* parent, const Label& label,
                                 int depth, std::string_view fallbackName) {
  std::string name;
  if (const nlohmann::json* given = keys.name) {
    if (!given->is_string()) Fail(file, ChildPath(parent, label), "\"name\": expected a string, got " + DescribeJson(*given));
    name = given->get_ref<const std::string&>();
    if (name.find('/') != std::string::npos)
      Fail(file, ChildPath(parent, label), fmt::format("the name \"{}\" contains '/', which separates paths", name));
  } else {
    name = fallbackName;
  }
  GameObject& object = scene_.CreateObject(std::move(name), parent);
  // Everything deeper goes with its root when a failed build is rolled back.
  if (depth == 0) built_.push_back(&object);
  return object;
}

// Applies values already converted by the first read. An unset optional means the file did not
// give the key, and the object keeps its default.
void SceneBuilder::ApplyTransform(const NodePlan& plan, GameObject& object) {
  if (plan.active) object.SetActive(*plan.active);
  if (plan.isStatic) object.isStatic = *plan.isStatic;
  if (plan.position) object.transform().SetLocalPosition(*plan.position);
  if (plan.rotation) object.transform().SetLocalEulerAngles(*plan.rotation);
  if (plan.scale) object.transform().SetLocalScale(*plan.scale);
}

// Used for plain objects and for instances laid over a template. Only a plain object inside a
// template passes a plan, which receives each value after it was read without error.
void SceneBuilder::ReadTransform(const NodeKeys& keys, std::string_view file, GameObject& object, NodePlan* plan) {
  if (!keys.active && !keys.isStatic && !keys.position && !keys.rotation && !keys.scale) return;
  ReadSite& site = site_;
  site.Reset(file, &object, nullptr, {});
  if (const nlohmann::json* active = keys.active) {
    site.Push("active");
    if (!active->is_boolean()) site.Fail("true or false", *active);
    site.Pop();
    object.SetActive(active->get<bool>());
    if (plan) plan->active = active->get<bool>();
  }
  if (const nlohmann::json* isStatic = keys.isStatic) {
    site.Push("static");
    if (!isStatic->is_boolean()) site.Fail("true or false", *isStatic);
    site.Pop();
    object.isStatic = isStatic->get<bool>();
    if (plan) plan->isStatic = object.isStatic;
  }
  const VectorCodec<3> vec3;
  if (const nlohmann::json* position = keys.position) {
    glm::vec3 p{0.f};
    site.Push("position");
    vec3.Read(*position, &p, site);
    site.Pop();
    object.transform().SetLocalPosition(p);
    if (plan) plan->position = p;
  }
  if (const nlohmann::json* rotation = keys.rotation) {
    glm::vec3 r{0.f};
    site.Push("rotation");
    vec3.Read(*rotation, &r, site);
    site.Pop();
    object.transform().SetLocalEulerAngles(r);
    if (plan) plan->rotation = r;
  }
  if (const nlohmann::json* scale = keys.scale) {
    glm::vec3 s{1.f};
    site.Push("scale");
    double uniform = 0;
    // A single number scales all axes, so 2 becomes (2, 2, 2). A number that ReadReal refuses is
    // not an array either and ends in the error below.
    if (scale->is_number() && ReadReal(*scale, false, uniform)) {
      s = glm::vec3(static_cast<float>(uniform));
    } else if (!scale->is_array()) {
      site.Fail("a number or an array of 3 numbers", *scale);
    } else {
      vec3.Read(*scale, &s, site);
    }
    site.Pop();
    object.transform().SetLocalScale(s);
    if (plan) plan->scale = s;
  }
}

// Repeats the first read from its plan: the type is known, "enabled" is known to be a boolean, and
// fields are reached by index instead of by name. References are queued anew, because they must
// point into this copy.
void SceneBuilder::ReadPlanned(const ComponentPlan& plan, std::string_view file, GameObject& object,
                               GameObject* scope) {
  // Read before without an error: only the values are read again.
  const ComponentTypeInfo& info = *plan.type;
  Component& component = object.AddComponent(info.create(), info.runtimeName, info.hooks);
  if (plan.saveGuids) guidHolders_.push_back(GuidHolder{&component, &info});
  site_.Reset(file, &object, scope, info.name);
  if (plan.enabled) component.SetEnabled(plan.enabled->get<bool>());
  void* self = info.self(component);
  const auto& fields = info.fields.all();
  const std::size_t from = pending_.size();
  for (const ComponentPlan::Field& f : plan.fields)
    ReadField(fields[f.index], f.index, f.key, *f.value, component, self, site_, from);
}

// Returns the plan when inside a template and null otherwise. The component is attached before its
// fields are read, so after a failure it goes away together with its object.
const ComponentPlan* SceneBuilder::ReadComponent(const nlohmann::json& node, std::string_view file,
                                                 GameObject& object, GameObject* scope, std::size_t index,
                                                 bool inTemplate) {
  auto& plans = file_.plans().components;
  if (inTemplate) {
    if (const auto known = plans.find(&node); known != plans.end()) {
      ReadPlanned(known->second, file, object, scope);
      return &known->second;
    }
  }
  // Made only for a message.
  const auto label = [&] { return fmt::format("components[{}]", index); };
  if (!node.is_object())
    Fail(file, object.path(), fmt::format("{}: expected an object with a \"type\", got {}", label(), DescribeJson(node)));
  const auto type = node.find("type");
  if (type == node.end() || !type->is_string())
    Fail(file, object.path(), fmt::format("{}: expected a component type name in \"type\"", label()));
  const ComponentTypeInfo* info = registry_.Find(type->get_ref<const std::string&>());
  if (!info) Fail(file, object.path(), fmt::format("{}: unknown component type {}", label(), DescribeJson(*type)));

  Component& component = object.AddComponent(info->create(), info->runtimeName, info->hooks);
  ComponentPlan plan;
  plan.type = info;
  // One field that saves a guid is enough to list the component in guidHolders_; the answer is
  // kept so that later copies need not search the fields.
  for (const auto& field : info->fields.all()) plan.saveGuids = plan.saveGuids || field.saveGuid;
  if (plan.saveGuids) guidHolders_.push_back(GuidHolder{&component, info});
  ReadSite& site = site_;
  site.Reset(file, &object, scope, info->name);
  if (const auto it = node.find("enabled"); it != node.end()) {
    site.Push("enabled");
    if (!it->is_boolean()) site.Fail("true or false", *it);
    site.Pop();
    component.SetEnabled(it->get<bool>());
    plan.enabled = &*it;
  }
  ReadFields(*info, node, component, site, pending_.size(), inTemplate ? &plan : nullptr);
  if (!inTemplate) return nullptr;
  // The node's plan keeps this pointer, so the container of plans must not move its elements when
  // it grows.
  return &plans.emplace(&node, std::move(plan)).first->second;
}

// Shared by first reads and overrides. "type" and "enabled" are skipped because the callers have
// dealt with them. cancelFrom is the first queue entry that may belong to this component.
void SceneBuilder::ReadFields(const ComponentTypeInfo& type, const nlohmann::json& fields, Component& component,
                              ReadSite& site, std::size_t cancelFrom, ComponentPlan* plan) {
  void* self = type.self(component);
  for (auto it = fields.begin(); it != fields.end(); ++it) {
    const std::string& key = it.key();
    if (key == "type" || key == "enabled") continue;
    const FieldInfo* field = type.fields.Find(key);
    if (!field) {
      // Pushing the unknown key makes the message name it as the field. No Pop is needed after a
      // throw, since the site is Reset before its next use.
      site.Push(key);
      site.FailText(fmt::format("{} has no such field (its fields: {})", type.name, type.fields.Names()));
    }
    const auto index = static_cast<std::uint32_t>(type.fields.IndexOf(*field));
    ReadField(*field, index, key, *it, component, self, site, cancelFrom);
    if (plan) plan->fields.push_back(ComponentPlan::Field{key, index, &*it});
  }
}

// Cancelling comes before the read, so the new reference is not struck out with the old one. If
// the template queued entry 5 for this field and the override queues entry 7, 5 is skipped and 7
// runs. Entries are marked and not erased, because runs_ refers to them by index.
void SceneBuilder::ReadField(const FieldInfo& field, std::uint32_t index, std::string_view key,
                             const nlohmann::json& value, Component& component, void* self, ReadSite& site,
                             std::size_t cancelFrom) {
  site.Push(key);
  // A new value replaces what the template set, references included.
  for (std::size_t i = cancelFrom; i < pending_.size(); ++i)
    if (pending_[i].owner == &component && pending_[i].fieldIndex == index) pending_[i].cancelled = true;
  const std::size_t before = pending_.size();
  field.codec->Read(value, field.In(self), site);
  // A codec does not know which component it fills, and a list or struct may defer several
  // lookups, so all entries added by the read are tagged here.
  for (std::size_t i = before; i < pending_.size(); ++i) {
    pending_[i].owner = &component;
    pending_[i].fieldIndex = index;
  }
  site.Pop();
}

// Applies the "set" block to a built copy. File and scope are those of the instance, so references
// written here resolve from where the instance stands and not from the template's root.
void SceneBuilder::ReadOverrides(const nlohmann::json& set, std::string_view file, GameObject& root, GameObject* scope,
                                 std::size_t cancelFrom) {
  if (!set.is_object()) Fail(file, root.path(), "\"set\": expected an object of \"[child path/]Component\": {fields}");
  for (const auto& [key, fields] : set.items()) {
    // The last slash splits path and type: "Arm/Hand/Light" gives "Arm/Hand" and "Light", while
    // plain "Light" gives an empty path.
    const auto slash = key.rfind('/');
    const std::string childPath = slash == std::string::npos ? std::string() : key.substr(0, slash);
    const std::string typeName = slash == std::string::npos ? key : key.substr(slash + 1);
    GameObject* target = root.Find(childPath);
    if (!target) Fail(file, root.path(), fmt::format("\"set\": the template has no object \"{}\"", childPath));
    const ComponentTypeInfo* info = registry_.Find(typeName);
    if (!info) Fail(file, target->path(), fmt::format("\"set\": unknown component type \"{}\"", typeName));
    Component* component = target->ComponentOfType(info->type);
    if (!component) Fail(file, target->path(), fmt::format("\"set\": the object has no {} component", typeName));
    ReadSite& site = site_;
    site.Reset(file, target, scope, info->name);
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

// Children share their parent's scope and template depth; the object depth grows by one. An absent
// list means no children, but any other kind of value is an error, null included.
void SceneBuilder::Children(const NodeKeys& keys, std::string_view file, GameObject& object, GameObject* scope,
                            int depth, int templateDepth) {
  const nlohmann::json* list = keys.children;
  if (!list) return;
  if (!list->is_array()) Fail(file, object.path(), "\"children\": expected a list, got " + DescribeJson(*list));
  for (std::size_t i = 0; i < list->size(); ++i)
    Node((*list)[i], file, &object, scope, false, Label{{}, "children", i}, depth + 1, templateDepth);
}

// Call this after the last object of the file is built, since a lookup can name an object that
// comes later. The queue is empty afterwards, unless a strict failure was thrown out of it.
void SceneBuilder::ResolveReferences() {
  ReadSite at(*this, {}, nullptr, nullptr);
  // Resolving never adds entries, but index access keeps this safe if it ever does.
  std::size_t run = 0;
  for (std::size_t i = 0; i < pending_.size(); ++i) {
    while (run + 1 < runs_.size() && runs_[run + 1].from <= i) ++run;
    // Runs are in queue order, so one index moves along with i: with runs starting at 0 and 4,
    // entry 3 uses the first and entry 4 the second. Cancelled entries still count for this.
    const Pending p = pending_[i];
    if (p.cancelled) continue;
    const DeferSite& site = sites_[p.site];
    at.Reset(site.file, p.holder, runs_[run].scope, site.component,
             std::string_view(fieldTexts_).substr(site.fieldAt, site.fieldSize), runs_[run].renames);
    const auto resolve = [&] {
      if (site.lookup) {
        site.lookup(at, site.context, p.field, *site.value);
      } else {
        // Closure sites are not shared between entries, so the closure runs once and can be moved
        // out.
        const auto closure = std::move(closures_[site.closure]);
        closure(at);
      }
    };
    // Strict without a problem list stops at the first failure. Otherwise each failure is recorded
    // or logged by itself and the remaining lookups still run.
    if (strict_ && !problems_) {
      resolve();
      continue;
    }
    try {
      resolve();
    } catch (const SceneLoadError& e) {
      if (problems_)
        problems_->push_back(e.what());
      else
        Log::Error(e.what());
    }
  }
  ClearPending();
}

// These containers refer to one another by index, so they are emptied together, and the two
// counters, being positions in them, go back to 0. Built objects and guid holders are left alone.
void SceneBuilder::ClearPending() {
  pending_.clear();
  runs_.clear();
  sites_.clear();
  siteOfValue_.clear();
  nextSite_ = 0;
  closures_.clear();
  fieldTexts_.clear();
  renames_.clear();
  renamedAt_.clear();
  renamesIndexed_ = 0;
}

// Destroys the recorded roots, newest first, and their descendants go with them. The guid holders
// and queued lookups point into those objects, so they are dropped as well.
void SceneBuilder::Rollback() {
  for (auto it = built_.rbegin(); it != built_.rend(); ++it) scene_.DestroyImmediate(**it);
  built_.clear();
  guidHolders_.clear();
  ClearPending();
}

}  // namespace shelter
