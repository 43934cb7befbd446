/*
 * Sets the application's frame rate and binds the services the main scene shares. The global save
 * handler is created and owned by the installer, then bound, and Profile's factory receives it
 * through ISaveHandler.
 */
#include "game/core/MainSceneInstaller.h"

#include "engine/core/MessageBroker.h"
#include "engine/core/Scene.h"
#include "game/core/ParticlesProvider.h"
#include "game/core/PrefabsPooler.h"
#include "game/persistence/Profile.h"
#include "game/persistence/SaveHolder.h"

namespace shelter::game {

void MainSceneInstaller::InstallBindings(Container& container) {
  scene().app().targetFrameRate = kTargetFrameRate;
  // Must come before the binding below that dereferences this pointer.
  globalSaveHandler = std::make_unique<SaveHandler>(std::string(SaveHandler::kGlobalGuid));

  container.Bind<MessageBroker>().FromNew().Eager();
  container.Bind<SaveHolder>()
      .As<SaveHolder, IInitializable, IDisposable>()
      .FromFactory([](Container& c) { return std::make_unique<SaveHolder>(c.scene().app(), c.scene().timers()); })
      .Eager();
  // Bound by reference, so ownership stays with the installer, which has to live as long as
  // anything using the handler.
  container.Bind<SaveHandler>().As<SaveHandler, ISaveHandler>().FromInstance(*globalSaveHandler).QueueForInject();

  container.Bind<ParticlesProvider>().FromNewComponentOnNewGameObject().Lazy();
  container.Bind<PrefabsPooler>().FromNewComponentOnNewGameObject().Lazy();
  // Input, location, world controls and the hero go here, in that order.

  container.Bind<Profile>()
      .As<Profile, ISavable, IInitializable>()
      .FromFactory([](Container& c) { return std::make_unique<Profile>(c.Resolve<ISaveHandler>()); })
      .Eager();
}

}  // namespace shelter::game
