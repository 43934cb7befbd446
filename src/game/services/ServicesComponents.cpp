#include "game/services/ServicesComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/services/PlaytimeCalculator.h"

namespace shelter::game {

void RegisterServicesComponents(ComponentRegistry& registry) {
  registry.Add<PlaytimeCalculator>();
}

}  // namespace shelter::game
