/*
 * Hands the two context types to the registry; MonoInstaller, being abstract, is not among them.
 */
#include "engine/di/DiComponents.h"

#include "engine/di/Context.h"
#include "engine/scene/ComponentRegistry.h"

namespace shelter {

void RegisterDiComponents(ComponentRegistry& registry) {
  registry.Add<SceneContext>();
  registry.Add<GameObjectContext>();
}

}  // namespace shelter
