#pragma once
// Components: behaviour attached to a scene object. The scene calls the lifecycle hooks
// below in the frame order documented in docs/architecture.md. Hooks are public so the
// scene can tell at compile time which ones a type overrides and call only those.
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace shelter {

class GameObject;
class Transform;
class Scene;
class Injector;
class Collider;

// Dense numbers of component types, from 1, given the first time a component of the type is
// added to an object: tables kept per type (the cast answers below, the scene's index of
// its components by type) are then plain arrays.
std::uint32_t ComponentTypeId(const std::type_info& type);
// The name components of type `id` go by (kept per type, not per component: a large scene
// has millions of components and a few hundred types). Set when the first one is added.
void SetComponentTypeName(std::uint32_t id, std::string_view name);

enum ComponentHook : std::uint8_t {
  kHookUpdate = 1,
  kHookFixedUpdate = 2,
  kHookLateUpdate = 4,
};

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  // Components come from per-size slabs so that those created one after another lie one
  // after another in memory: a frame pass over thousands of them then streams through
  // memory instead of hopping between unrelated allocations.
  static void* operator new(std::size_t size);
  static void operator delete(void* p, std::size_t size) noexcept;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const { return *transform_; }
  Scene& scene() const { return *scene_; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  bool awakened() const { return awakened_; }
  // Enabled, started and not being destroyed: the frame loop calls its hooks.
  bool runnable() const { return hotFlag_; }
  // A component with nothing to do in its frame hooks for a while (a junk nobody works
  // on) sets itself idle: the frame passes then skip it without touching it, so idle
  // components cost nothing however many there are. It keeps its place in the frame
  // order and every other lifecycle call; setting it busy again resumes its frame hooks,
  // within the current pass when its turn has not come yet.
  void SetFrameIdle(bool idle);
  bool frameIdle() const { return frameIdle_; }
  bool injected() const { return injected_; }
  // Added to an object (of a scene) yet; marked for destruction.
  bool attached() const { return scene_ != nullptr; }
  bool destroyQueued() const { return destroyQueued_; }

  // Type name used in logs, dumps and scene files; known once the component is added.
  std::string_view TypeName() const;
  // The dense number of the component's own type (0 until it is added to an object).
  std::uint32_t TypeId() const { return typeId_; }

  // Searches starting at this component's object (see GameObject).
  template <class T> T* GetComponent() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent(bool includeInactive = false) const;
  template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;

  // Routines hosted by this component stop when its object is deactivated or destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);

  // Dependency injection: one line per dependency, see engine/di/Injector.h.
  virtual void Inject(Injector&) {}

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Physics contacts; `other` is the collider of the other object.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(Collider& /*other*/) {}

 private:
  friend class Scene;
  friend class RoutineRunner;

  void RefreshRunnable() { hotFlag_ = enableCalled_ && started_ && !destroyQueued_; }
  friend class GameObject;

  GameObject* gameObject_ = nullptr;
  Transform* transform_ = nullptr;
  Scene* scene_ = nullptr;
  std::uint8_t hooks_ = 0;
  bool frameIdle_ = false;
  bool enabled_ = true;
  bool injected_ = false;
  bool awakened_ = false;
  bool enableCalled_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyQueued_ = false;
  int routineCount_ = 0;
  // Positions in the scene's Update, FixedUpdate and LateUpdate lists.
  std::uint32_t frameSlots_[3] = {0, 0, 0};
  std::uint32_t typeId_ = 0;
  // Position in the scene's list of the components of its type.
  static constexpr std::uint32_t kNoTypeSlot = ~std::uint32_t{0};
  std::uint32_t typeSlot_ = kNoTypeSlot;
};

namespace detail {
inline constexpr std::ptrdiff_t kCastUnknown = PTRDIFF_MIN;
inline constexpr std::ptrdiff_t kCastNone = PTRDIFF_MIN + 1;
// Per target type: by component type id, how far the target part lies from the Component
// part of such a component, or that it has none. A component's own type fixes both.
template <class T>
std::vector<std::ptrdiff_t>& CastOffsets() {
  thread_local std::vector<std::ptrdiff_t> offsets;
  return offsets;
}
template <class T>
T* CastAndRemember(Component* c) {
  T* t = dynamic_cast<T*>(c);
  if (const std::uint32_t id = c->TypeId(); id != 0) {
    auto& offsets = CastOffsets<std::remove_cv_t<T>>();
    if (offsets.size() <= id) offsets.resize(id + 1, kCastUnknown);
    offsets[id] = t ? reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(c) : kCastNone;
  }
  return t;
}
}  // namespace detail

// dynamic_cast<T*>(component), but only the first cast of each component type to T asks
// the language runtime: hierarchy searches over many components cast each of them.
template <class T>
T* ComponentCast(Component* c) {
  if constexpr (std::is_base_of_v<std::remove_cv_t<T>, Component>) {
    return c;
  } else {
    if (!c) return nullptr;
    const auto& offsets = detail::CastOffsets<std::remove_cv_t<T>>();
    if (const std::uint32_t id = c->TypeId(); id < offsets.size()) {
      const std::ptrdiff_t offset = offsets[id];
      if (offset == detail::kCastNone) return nullptr;
      if (offset != detail::kCastUnknown) return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
    }
    return detail::CastAndRemember<T>(c);
  }
}

template <class T>
constexpr std::uint8_t HooksOf() {
  std::uint8_t hooks = 0;
  if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) hooks |= kHookUpdate;
  if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) hooks |= kHookFixedUpdate;
  if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) hooks |= kHookLateUpdate;
  return hooks;
}

}  // namespace shelter
