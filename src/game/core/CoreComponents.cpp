#include "game/core/CoreComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/core/HeroInstaller.h"
#include "game/core/JunkInstaller.h"
#include "game/core/MainSceneInstaller.h"
#include "game/hero/HeroToolsDataSet.h"

namespace shelter::game {

void RegisterCoreComponents(ComponentRegistry& registry) {
  // fader joins once its type exists.
  registry.Add<MainSceneInstaller>().Field("heroToolsDataSet", &MainSceneInstaller::heroToolsDataSet);
  registry.Add<HeroInstaller>();
  registry.Add<JunkInstaller>();
}

}  // namespace shelter::game
