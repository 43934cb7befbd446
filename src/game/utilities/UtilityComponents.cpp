#include "game/utilities/UtilityComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/utilities/CharacterMarker.h"
#include "game/utilities/IgnoreGlobalSearch.h"

namespace shelter::game {

void RegisterUtilityComponents(ComponentRegistry& registry) {
  registry.Add<CharacterMarker>();
  registry.Add<IgnoreGlobalSearch>();
}

}  // namespace shelter::game
