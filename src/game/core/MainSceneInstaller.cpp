#include "game/core/MainSceneInstaller.h"

#include "engine/core/MessageBroker.h"
#include "engine/core/Scene.h"

namespace shelter::game {

void MainSceneInstaller::InstallBindings(Container& container) {
  scene().app().targetFrameRate = kTargetFrameRate;

  container.Bind<MessageBroker>().FromNew().Eager();
}

}  // namespace shelter::game
