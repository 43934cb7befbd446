/*
 * Names scene objects, finds them by path and hands their components to the scene. Path lookup
 * goes down one name at a time, scanning the children directly when they are few and going through
 * a name index when there are many. That index is built on the first lookup that needs it,
 * extended when a child is appended, and dropped on a rename or other change of the children.
 * Activation, attaching and hierarchy order are left to the scene.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace shelter {

// The returned view outlives the lock: map nodes stay put and a name is written only while it is
// empty.
std::string_view ShortTypeName(const std::type_info& type) {
  static std::mutex mutex;
  static std::map<std::type_index, std::string> names;
  std::lock_guard lock(mutex);
  auto& name = names[std::type_index(type)];
  if (name.empty()) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string full = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    // The last name outside template arguments: "shelter::game::Junk" -> "Junk".
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < full.size(); ++i) {
      const char c = full[i];
      if (c == '<' || c == '(') ++depth;
      if (c == '>' || c == ')') --depth;
      // Only a "::" outside brackets moves the start: "shelter::Pool<game::Junk>" gives
      // "Pool<game::Junk>".
      if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') start = i + 2;
    }
    name = full.substr(start);
  }
  return name;
}

// Both components must already be attached, and to the same scene, since only the first one's
// scene is asked.
bool PrecedesInHierarchy(const Component& a, const Component& b) { return a.scene().HierarchyBefore(a, b); }

// Keys view the children's own names; any rename drops the whole index.
struct GameObject::ChildNames {
  std::unordered_map<std::string_view, std::vector<GameObject*>> byName;
};

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetName(std::string name) {
  name_ = std::move(name);
  if (parent_) parent_->ChildrenChanged();
}

void GameObject::ChildAppended(GameObject& child) {
  // Without an index there is nothing to update; the next build picks the child up. Appending
  // keeps children of equal name in child order.
  if (childNames_) childNames_->byName[child.name_].push_back(&child);
}

void GameObject::ChildrenChanged() { childNames_.reset(); }

const GameObject::ChildNames& GameObject::Names() const {
  if (!childNames_) {
    childNames_ = std::make_unique<ChildNames>();
    for (const auto& ch : children_) childNames_->byName[ch->name_].push_back(ch.get());
  }
  return *childNames_;
}

void GameObject::SetActive(bool active) { scene_->SetActive(*this, active); }

Component& GameObject::AddComponent(std::unique_ptr<Component> component, std::string_view typeName, std::uint8_t hooks) {
  Component& ref = *component;
  // typeid on the reference yields the component's dynamic type. Number, hooks and ownership are
  // settled before Attach, so the scene gets a complete component.
  ref.typeId_ = ComponentTypeId(typeid(ref));
  SetComponentTypeName(ref.typeId_, typeName);
  ref.hooks_ = hooks;
  components_.push_back(std::move(component));
  scene_->Attach(*this, ref);
  return ref;
}

Component* GameObject::ComponentOfType(std::type_index type) const {
  for (const auto& c : components_) {
    Component& candidate = *c;
    // Exact type only: a component of a derived class does not match.
    if (std::type_index(typeid(candidate)) == type) return &candidate;
  }
  return nullptr;
}

GameObject* GameObject::Find(std::string_view path) const {
  if (path.empty()) return const_cast<GameObject*>(this);
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  // Returning null lets the search go on with the next child of that name: for "a/b", a first "a"
  // without a "b" does not hide a second one that has it.
  auto step = [&](GameObject* ch) -> GameObject* {
    if (ch->destroyQueued_ || ch->name_ != head) return nullptr;
    if (slash == std::string_view::npos) return ch;
    return ch->Find(path.substr(slash + 1));
  };
  // Both ways try children of equal name in child order, so the count does not change which one is
  // found.
  if (children_.size() >= kIndexedChildren) {
    const auto& byName = Names().byName;
    const auto it = byName.find(head);
    if (it == byName.end()) return nullptr;
    for (GameObject* ch : it->second)
      if (GameObject* found = step(ch)) return found;
    return nullptr;
  }
  for (const auto& ch : children_)
    if (GameObject* found = step(ch.get())) return found;
  return nullptr;
}

std::string GameObject::path() const {
  // One allocation: the length first, then the names from the back.
  std::size_t length = name_.size();
  for (const GameObject* p = parent_; p; p = p->parent_) length += p->name_.size() + 1;
  // Prefilled with slashes, so only names are copied: for "B" under "A" the length is 3, B goes to
  // index 2, the slash at 1 stays, and A goes to 0.
  std::string out(length, '/');
  std::size_t end = length;
  for (const GameObject* o = this; o; o = o->parent_) {
    end -= o->name_.size();
    o->name_.copy(out.data() + end, o->name_.size());
    if (o->parent_) --end;  // the '/' before it
  }
  return out;
}

bool GameObject::IsDescendantOf(const GameObject& ancestor) const {
  // Starts at the parent, so an object is not its own descendant.
  for (const GameObject* p = parent_; p; p = p->parent_)
    if (p == &ancestor) return true;
  return false;
}

}  // namespace shelter
