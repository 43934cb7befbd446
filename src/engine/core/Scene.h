#pragma once
// The scene: every live object of the process (objects marked dontDestroyOnLoad survive
// unloading the main scene), the frame loop, the clock, routines, timers and the engine
// systems (physics, tweens, animation, ...) that plug into fixed points of the frame.
//
// Frame order: systems' BeginFrame (input), pending Starts, fixed steps (FixedUpdate, then
// each system's FixedStep: physics and contacts), pending Starts, Update, routines,
// interval timers, systems' AfterUpdate (tweens, animation), LateUpdate, systems'
// AfterLateUpdate (cameras, UI), end-of-frame routines, systems' EndOfFrame, destroys.
#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/IntervalTimer.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Time.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace shelter {

class Scene;

// An engine service driven by the frame loop. Systems run in ascending Order(), then in
// the order they were created.
class SceneSystem {
 public:
  explicit SceneSystem(Scene& scene) : scene_(scene) {}
  virtual ~SceneSystem() = default;
  SceneSystem(const SceneSystem&) = delete;
  SceneSystem& operator=(const SceneSystem&) = delete;

  virtual int Order() const { return 0; }
  virtual void BeginFrame() {}
  virtual void FixedStep(float /*dt*/) {}
  // After the frame's fixed steps (there may have been none), before Update.
  virtual void AfterFixedSteps() {}
  virtual void AfterUpdate() {}
  virtual void AfterLateUpdate() {}
  virtual void EndOfFrame() {}

  Scene& scene() const { return scene_; }

 private:
  Scene& scene_;
};

class Scene {
 public:
  explicit Scene(Application& app);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Application& app() const { return app_; }
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Random& random() { return random_; }
  RoutineRunner& routines() { return routines_; }
  IntervalTimers& timers() { return timers_; }

  // Objects.
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  GameObject& Instantiate(const Prefab& prefab, GameObject* parent = nullptr);
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  // Destroys at once; for teardown and tools, never from inside the frame's iteration.
  void DestroyImmediate(GameObject& object);

  std::size_t rootCount() const { return roots_.size(); }
  GameObject& root(std::size_t index) const { return *roots_[index]; }
  // By path from the top level ("HUD/Canvas/Button").
  GameObject* Find(std::string_view path) const;

  // Searches of the whole scene, answered from an index of the components by type (so
  // they cost what they find, not the size of the scene), in hierarchy order: top-level
  // objects in order, each object's components before its children, depth first; inactive
  // objects are skipped unless asked for. The same results as searching from every
  // top-level object with GetComponent(s)InChildren.
  template <class T>
  void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
    FindObjectsOfTypeUnder(nullptr, out, includeInactive);
  }
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    Component* first = nullptr;
    ForEachIndexed<T>([&](Component& c) {
      if (Matches(c, nullptr, includeInactive) && (!first || HierarchyBefore(c, *first))) first = &c;
    });
    return first ? ComponentCast<T>(first) : nullptr;
  }
  // The same as `root->GetComponentsInChildren(out, includeInactive)` (or the whole scene
  // for a null root), from the index: for searches of a large part of the scene.
  template <class T>
  void FindObjectsOfTypeUnder(const GameObject* root, std::vector<T*>& out, bool includeInactive = false) const {
    std::vector<Component*> found;
    ForEachIndexed<T>([&](Component& c) {
      if (Matches(c, root, includeInactive)) found.push_back(&c);
    });
    SortInHierarchyOrder(found);
    out.reserve(out.size() + found.size());
    for (Component* c : found) out.push_back(ComponentCast<T>(c));
  }
  // Whether `a` comes before `b` in hierarchy order (both in this scene's hierarchy).
  bool HierarchyBefore(const Component& a, const Component& b) const;
  bool HierarchyBefore(const GameObject& a, const GameObject& b) const;
  void SortInHierarchyOrder(std::vector<Component*>& components) const;
  // The place of an object among its siblings.
  std::size_t SiblingIndex(const GameObject& object) const;

  // Lifecycle control for loaders: while suspended, new components are neither injected
  // nor awakened; resuming injects all of them, then awakens them in creation order.
  void SuspendLifecycle() { ++suspended_; }
  void ResumeLifecycle();
  bool lifecycleSuspended() const { return suspended_ > 0; }

  // Injection of components before their Awake (set by the dependency-injection layer).
  void SetInjector(std::function<void(Component&)> injector) { injector_ = std::move(injector); }
  void Inject(Component& component);

  // Runs one frame of `unscaledDelta` seconds.
  void Frame(float unscaledDelta);

  // Unloads the main scene: runs the unload listeners (container teardown), then destroys
  // every top-level object not marked dontDestroyOnLoad.
  void UnloadMain();
  [[nodiscard]] Subscription OnBeforeUnload(std::function<void()> callback);

  template <class T>
  T& System() {
    if (auto* s = FindSystem<T>()) return *s;
    auto owned = std::make_unique<T>(*this);
    T& ref = *owned;
    AddSystem(std::type_index(typeid(T)), std::move(owned));
    return ref;
  }
  template <class T>
  T* FindSystem() const {
    for (const auto& [type, system] : systems_)
      if (type == std::type_index(typeid(T))) return static_cast<T*>(system.get());
    return nullptr;
  }

  std::size_t componentCount() const { return componentCount_; }
  // Changes whenever an object or a component is added, moved to another parent or marked
  // for destruction, so a cached search of the hierarchy knows when it is stale.
  std::uint64_t hierarchyVersion() const { return hierarchyVersion_; }

  // Destroying many objects (or components) one by one would sweep the frame lists once
  // for each. Inside a batch, destroyed ones are torn down and marked destroyed as usual
  // but stay allocated until the batch ends, when one sweep drops all of them and they
  // are freed. Loaders hold one around the trial copies they build and throw away.
  class DestroyBatch {
   public:
    explicit DestroyBatch(Scene& scene) : scene_(scene) { ++scene_.batchDepth_; }
    ~DestroyBatch() { scene_.EndDestroyBatch(); }
    DestroyBatch(const DestroyBatch&) = delete;
    DestroyBatch& operator=(const DestroyBatch&) = delete;

   private:
    Scene& scene_;
  };

 private:
  friend class GameObject;
  friend class Component;
  friend class Transform;

  void Attach(GameObject& object, Component& component);
  void Awaken(Component& component);
  void Enable(Component& component);
  void Disable(Component& component);
  void SetActive(GameObject& object, bool active);
  void Propagate(GameObject& object, bool active);
  void Reparent(GameObject& object, GameObject* newParent);
  void RunStarts();
  // The components of one frame hook in creation order, with one bit each that is clear
  // while the component is idle, so a pass skips idle ones by reading the bits alone. A
  // destroyed component leaves a hole in its slot at once (its bit clear); the holes are
  // closed up when they are half the list and no pass is running, so destroying one object
  // in a big scene does not walk every component of it.
  struct FrameList {
    std::vector<Component*> items;
    std::vector<std::uint64_t> busy;
    std::size_t holes = 0;
    void Add(Component& c, std::uint32_t& slot);
    void SetBusy(std::uint32_t slot, bool value);
    void Remove(Component& c, int which);
    // Drops the holes; the survivors learn their new slots.
    void Sweep(int which);
    void SweepIfSparse(int which) {
      if (holes > 0 && holes * 2 >= items.size()) Sweep(which);
    }
  };
  template <void (Component::*Hook)()>
  void CallAll(FrameList& list);
  void SetFrameIdle(Component& component, bool idle);
  void ProcessDestroys();
  std::size_t MarkForDestroy(GameObject& object, bool markDestroyed);
  void TearDown(GameObject& object);
  void TearDown(Component& component);
  void Forget(std::size_t removed);
  void LeaveFrameLists(Component& component);
  void EndDestroyBatch();

  // The index of components by type: per type id, its attached components in creation
  // order, with holes where components went (closed up when a search meets them or when
  // they outnumber the components left).
  struct TypeBucket {
    std::vector<Component*> items;
    std::size_t holes = 0;
  };
  void Index(Component& component);
  void Unindex(Component& component);
  void CloseHoles(TypeBucket& bucket) const;
  template <class T, class F>
  void ForEachIndexed(F&& visit) const {
    for (std::size_t id = 1; id < byType_.size(); ++id) {
      TypeBucket& bucket = byType_[id];
      if (bucket.items.size() == bucket.holes) continue;
      if (bucket.holes > 0) CloseHoles(bucket);
      // A component's own type decides the cast: one member answers for the whole list.
      if (!ComponentCast<T>(bucket.items.front())) continue;
      for (Component* c : bucket.items) visit(*c);
    }
  }
  static bool Matches(const Component& c, const GameObject* root, bool includeInactive);
  void SiblingOrderChanged(GameObject* parent);

  void AddSystem(std::type_index type, std::unique_ptr<SceneSystem> system);
  OwnedList<GameObject>& SiblingsOf(GameObject& object);

  Application& app_;
  Time time_;
  // Stops the game clock while the application is in the background.
  Subscription focus_;
  Random random_;
  RoutineRunner routines_;
  IntervalTimers timers_;
  // Before the objects: components leave it as they are freed.
  mutable std::vector<TypeBucket> byType_;
  OwnedList<GameObject> roots_;
  mutable bool rootOrderStale_ = false;
  FrameList updaters_;
  FrameList fixedUpdaters_;
  FrameList lateUpdaters_;
  std::vector<Component*> startQueue_;
  std::vector<Component*> pending_;
  std::vector<std::vector<Component*>*> resuming_;
  std::vector<WeakRef<GameObject>> destroyObjects_;
  std::vector<WeakRef<Component>> destroyComponents_;
  std::vector<std::pair<std::type_index, std::unique_ptr<SceneSystem>>> systems_;
  Multicast<> beforeUnload_;
  std::function<void(Component&)> injector_;
  std::uintptr_t nextKey_ = 0;
  std::size_t componentCount_ = 0;
  std::uint64_t hierarchyVersion_ = 0;
  std::vector<std::unique_ptr<GameObject>> batchDestroyed_;
  std::vector<std::unique_ptr<Component>> batchDestroyedComponents_;
  int batchDepth_ = 0;
  int passes_ = 0;  // frame passes running (a hook may start a nested frame in tests)
  int suspended_ = 0;
  bool listsDirty_ = false;
  bool tearingDown_ = false;
};

}  // namespace shelter
