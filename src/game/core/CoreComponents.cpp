#include "game/core/CoreComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/core/MainSceneInstaller.h"

namespace shelter::game {

void RegisterCoreComponents(ComponentRegistry& registry) {
  // heroToolsDataSet and fader join once their types exist.
  registry.Add<MainSceneInstaller>();
}

}  // namespace shelter::game
