#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <mutex>
#include <typeindex>

namespace shelter {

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
      if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') start = i + 2;
    }
    name = full.substr(start);
  }
  return name;
}

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) { scene_->SetActive(*this, active); }

Component& GameObject::AddComponent(std::unique_ptr<Component> component, std::string_view typeName, std::uint8_t hooks) {
  Component& ref = *component;
  ref.typeName_ = typeName;
  ref.hooks_ = hooks;
  components_.push_back(std::move(component));
  scene_->Attach(*this, ref);
  return ref;
}

Component* GameObject::ComponentOfType(std::type_index type) const {
  for (const auto& c : components_) {
    Component& candidate = *c;
    if (std::type_index(typeid(candidate)) == type) return &candidate;
  }
  return nullptr;
}

GameObject* GameObject::Find(std::string_view path) const {
  if (path.empty()) return const_cast<GameObject*>(this);
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (const auto& ch : children_) {
    if (ch->destroyQueued_ || ch->name_ != head) continue;
    if (slash == std::string_view::npos) return ch.get();
    if (auto* found = ch->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

std::string GameObject::path() const {
  if (!parent_) return name_;
  return parent_->path() + "/" + name_;
}

bool GameObject::IsDescendantOf(const GameObject& ancestor) const {
  for (const GameObject* p = parent_; p; p = p->parent_)
    if (p == &ancestor) return true;
  return false;
}

}  // namespace shelter
