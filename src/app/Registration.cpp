#include "app/Registration.h"

#include "engine/di/DiComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/StateDump.h"
#include "game/core/CoreComponents.h"
#include "game/buildings/WorldControlComponents.h"
#include "game/hero/HeroComponents.h"
#include "game/junk/JunkComponents.h"

namespace shelter::app {

void RegisterComponents(ComponentRegistry& registry) {
  // Engine modules first: game types may use their structs and enums.
  RegisterDiComponents(registry);
  game::RegisterCoreComponents(registry);
  game::RegisterHeroComponents(registry);
  game::RegisterJunkComponents(registry);
  game::RegisterWorldControlComponents(registry);
}

void RegisterDumpSections(StateDump& dump) {
  // Subsystems replace their sections here as they land (hero, inventory, junk, ...).
  game::RegisterHeroDumpSections(dump);
  game::RegisterJunkDumpSections(dump);
}

const ComponentRegistry& SharedRegistry() {
  static ComponentRegistry registry;
  static const bool filled = (RegisterComponents(registry), true);
  (void)filled;
  return registry;
}

const StateDump& SharedStateDump() {
  static StateDump dump;
  static const bool filled = (RegisterDumpSections(dump), true);
  (void)filled;
  return dump;
}

}  // namespace shelter::app
