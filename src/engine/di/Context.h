#pragma once
// Scene components that carry containers. A SceneContext holds the scene-wide container and
// runs the installers on its own object; a GameObjectContext holds a sub-container for its
// object's hierarchy and runs the installers on its object. A component is injected from
// the nearest context above it (its own object included), else from the scene's.
#include "engine/core/Component.h"
#include "engine/core/Subscription.h"
#include "engine/di/Container.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace shelter {

class MonoInstaller : public Component {
 public:
  virtual void InstallBindings(Container& container) = 0;
};

class GameObjectContext : public Component {
 public:
  Container* container() const { return container_.get(); }
  void Install(Container& parent);

  // A context destroyed during play takes its services with it: they are disposed first,
  // as the scene's are at unload (disposing twice does nothing).
  void OnDestroy() override {
    if (container_) container_->DisposeAll();
  }

 private:
  std::unique_ptr<Container> container_;
};

class SceneContext : public Component {
 public:
  ~SceneContext() override;
  Container* container() const { return container_.get(); }

  // Installs the scene container and every sub-container, creates the eager services and
  // runs the queued injections. Call with the scene's lifecycle suspended.
  void Install();
  // Initialises the initialisable services (after the scene's components awoke).
  void InitializeServices();
  // Disposes the services; runs once, when the scene unloads or this context goes.
  void DisposeServices();

  // The container a component is injected from: its nearest context's, else the scene's.
  // A context copied into the scene during play is installed on the first ask.
  Container& ContainerFor(const Component& component);

  void OnDestroy() override { DisposeServices(); }

 private:
  struct Recent;
  Container& ContainerFor(const GameObject& object);
  Container* Remembered(const GameObject& object);
  Recent& Slot(const GameObject* object);
  void InstallLate(GameObjectContext& context);

  std::unique_ptr<Container> container_;
  std::vector<WeakRef<GameObjectContext>> subContexts_;
  std::size_t liveAtCompaction_ = 0;
  // Recent answers of ContainerFor by object, for the object and the ancestors it looked
  // at: a loaded scene injects its objects depth first, so an object's parent was mostly
  // just answered. Good while the hierarchy is unchanged.
  struct Recent {
    const GameObject* object = nullptr;
    Container* container = nullptr;
  };
  std::array<Recent, 256> recent_{};
  std::uint64_t recentVersion_ = 0;
  Subscription unload_;
  bool disposed_ = false;
};

// Starts a main scene whose objects `build` creates: containers are installed, every
// component is injected and then awakened in creation order, services are initialised.
// Returns the scene's context, or null for a scene without one.
SceneContext* StartMainScene(Scene& scene, const std::function<void()>& build);

}  // namespace shelter
