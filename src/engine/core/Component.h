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
#include <vector>

namespace shelter {

class GameObject;
class Transform;
class Scene;
class Injector;
class Collider;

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

  // Type name used in logs, dumps and scene files; set when the component is added.
  std::string_view TypeName() const { return typeName_; }

  // Searches starting at this component's object (see GameObject).
  template <class T> T* GetComponent() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent(bool includeInactive = false) const;
  template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;

  // Routines hosted by this component stop when its object is deactivated or destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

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
  std::string_view typeName_;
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
};

template <class T>
constexpr std::uint8_t HooksOf() {
  std::uint8_t hooks = 0;
  if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) hooks |= kHookUpdate;
  if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) hooks |= kHookFixedUpdate;
  if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) hooks |= kHookLateUpdate;
  return hooks;
}

}  // namespace shelter
