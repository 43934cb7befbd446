#pragma once
// Scene objects: a name, a transform, ordered children (owned) and components (owned).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/OwnedList.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace shelter {

class Scene;

// Readable type name of a component type, without namespaces ("Junk", "Rigidbody").
std::string_view ShortTypeName(const std::type_info& type);
// The same for a type known where it is asked, looked up once.
template <class T>
std::string_view ShortTypeNameOf() {
  static const std::string_view name = ShortTypeName(typeid(T));
  return name;
}

// Whether `a` comes before `b` in a search of their scene's hierarchy (top-level objects in
// order, each object's components before its children, depth first).
bool PrecedesInHierarchy(const Component& a, const Component& b);

class GameObject : public Object {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject() override;

  // From the components' slabs (Component::operator new), 16-byte size classes: a large
  // scene has hundreds of thousands of objects, each of which the general heap would
  // round up to its next size class.
  static void* operator new(std::size_t size);
  static void operator delete(void* p, std::size_t size) noexcept;

  const std::string& name() const { return name_; }
  void SetName(std::string name);
  Scene& scene() const { return *scene_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  GameObject* parent() const { return parent_; }
  std::size_t childCount() const { return children_.size(); }
  GameObject& child(std::size_t index) const { return *children_[index]; }
  // Finds a descendant by a slash-separated path of names ("Body/Hand/Tool").
  GameObject* Find(std::string_view path) const;
  // "Root/Child/Grandchild".
  std::string path() const;
  // Depth-first position in the hierarchy, used to order searches.
  bool IsDescendantOf(const GameObject& ancestor) const;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // Flags read by the front end and by authoring tools.
  bool isStatic = false;
  bool hideInListing = false;
  // Survives unloading the main scene (the ticker).
  bool dontDestroyOnLoad = false;
  bool destroyQueued() const { return destroyQueued_; }

  template <class T, class... A>
  T& AddComponent(A&&... args);
  // Adds an already constructed component (the scene-file loader's path).
  Component& AddComponent(std::unique_ptr<Component> component, std::string_view typeName, std::uint8_t hooks);

  std::size_t componentCount() const { return components_.size(); }
  Component& component(std::size_t index) const { return *components_[index]; }
  // The first component whose own type is exactly `type` (scene files name exact types).
  Component* ComponentOfType(std::type_index type) const;

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = ComponentCast<T>(c.get()); t && !c->destroyQueued_) return t;
    return nullptr;
  }
  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    for (const auto& c : components_)
      if (auto* t = ComponentCast<T>(c.get()); t && !c->destroyQueued_) out.push_back(t);
  }
  // This object first, then its descendants depth first. Inactive objects are skipped
  // unless asked for (a start object that is inactive is skipped as well).
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (const auto& ch : children_)
      if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    GetComponents(out);
    for (const auto& ch : children_) ch->GetComponentsInChildren(out, includeInactive);
  }
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const {
    for (const GameObject* o = this; o; o = o->parent_) {
      if (!includeInactive && !o->activeInHierarchy_) continue;
      if (auto* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }

 private:
  friend class Scene;
  friend class Transform;

  // Children by name, made the first time a path is looked up below an object with many
  // children (the shelter's junk group), so resolving "Junk/Crate 1" costs the same among
  // ten thousand junk as among ten. Kept up to date as children are appended; dropped
  // (and made again on the next lookup) when children are removed, moved or renamed.
  struct ChildNames;
  static constexpr std::size_t kIndexedChildren = 32;
  void ChildAppended(GameObject& child);
  void ChildrenChanged();
  const ChildNames& Names() const;

  Scene* scene_;
  std::string name_;
  Transform transform_;
  GameObject* parent_ = nullptr;
  OwnedList<GameObject> children_;
  OwnedList<Component> components_;
  mutable std::unique_ptr<ChildNames> childNames_;
  // Place among its siblings, for ordering searches in hierarchy order. Set on appending;
  // any other change to a list of siblings marks the list, which is numbered afresh the
  // next time an order is asked for (see Scene::SiblingIndex).
  mutable std::uint32_t siblingIndex_ = 0;
  mutable bool childOrderStale_ = false;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyQueued_ = false;
};

template <class T, class... A>
T& GameObject::AddComponent(A&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component type");
  auto owned = std::make_unique<T>(std::forward<A>(args)...);
  T& ref = *owned;
  AddComponent(std::move(owned), ShortTypeNameOf<T>(), HooksOf<T>());
  return ref;
}

template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent(bool includeInactive) const {
  return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <class T> void Component::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  gameObject_->GetComponentsInChildren(out, includeInactive);
}

}  // namespace shelter
