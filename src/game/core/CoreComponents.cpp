#include "game/core/CoreComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/core/HeroInstaller.h"
#include "game/core/JunkInstaller.h"
#include "game/core/MainSceneInstaller.h"
#include "game/hero/HeroToolsDataSet.h"
#include "game/hud/Fader.h"

namespace shelter::game {

void RegisterCoreComponents(ComponentRegistry& registry) {
  registry.Add<MainSceneInstaller>()
      .Field("heroToolsDataSet", &MainSceneInstaller::heroToolsDataSet)
      .Field("fader", &MainSceneInstaller::fader);
  registry.Add<HeroInstaller>();
  registry.Add<JunkInstaller>();
}

}  // namespace shelter::game
