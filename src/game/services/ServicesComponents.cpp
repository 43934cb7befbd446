/*
 * Binds the services' components to the registry by member pointer, so renaming or retyping a
 * bound member has to be matched here.
 */
#include "game/services/ServicesComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/buildings/Building.h"
#include "game/services/GameLevelAnalyticsTracker.h"
#include "game/services/PlaytimeCalculator.h"

namespace shelter::game {

void RegisterServicesComponents(ComponentRegistry& registry) {
  registry.Add<GameLevelAnalyticsTracker>()
      .Field("levelIndex", &GameLevelAnalyticsTracker::levelIndex,
             "the level this bridge opens: its start is reported when the bridge is bought")
      .Field("levelBridge", &GameLevelAnalyticsTracker::levelBridge,
             "the bridge's Building");
  // Registered without fields: its one data member is private and starts at zero.
  registry.Add<PlaytimeCalculator>();
}

}  // namespace shelter::game
