/*
 * Gathers the registration calls of the engine modules and the game's subsystems into two lists,
 * one for components and one for sections of the state dump. The two Register functions fill
 * whatever object they are given, so a caller can fill one of its own. The two Shared functions
 * run them on an object that lives for the whole process, filled during the first call and handed
 * out as the same const reference after that.
 */
#include "app/Registration.h"

#include "engine/animation/AnimationComponents.h"
#include "engine/audio/AudioComponents.h"
#include "engine/camera/CameraComponents.h"
#include "engine/di/DiComponents.h"
#include "engine/navigation/NavigationComponents.h"
#include "engine/particles/ParticlesComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/StateDump.h"
#include "game/core/CoreComponents.h"
#include "game/buildings/BuildingComponents.h"
#include "game/buildings/ShopComponents.h"
#include "game/buildings/WorldControlComponents.h"
#include "game/hero/HeroComponents.h"
#include "game/persistence/PersistenceComponents.h"
#include "game/junk/CleaningVisualComponents.h"
#include "game/junk/JunkComponents.h"
#include "game/levels/LevelsComponents.h"
#include "game/services/ServicesComponents.h"
#include "game/junk/ZoneComponents.h"
#include "game/utilities/UtilityComponents.h"
#include "game/hud/HudComponents.h"
#include "game/tutorial/TutorialComponents.h"
#include "game/settings/SettingsComponents.h"

namespace shelter::app {

void RegisterComponents(ComponentRegistry& registry) {
  // Engine modules first: game types may use their structs and enums.
  RegisterDiComponents(registry);
  RegisterRenderComponents(registry);
  RegisterAnimationComponents(registry);
  RegisterCameraComponents(registry);
  RegisterPhysicsComponents(registry);
  RegisterParticlesComponents(registry);
  RegisterUiComponents(registry);
  RegisterNavigationComponents(registry);
  RegisterAudioComponents(registry);
  // From here on the calls are the game's own: a new engine module's call belongs above this line,
  // a new subsystem's below it.
  game::RegisterCoreComponents(registry);
  game::RegisterPersistenceComponents(registry);
  game::RegisterHeroComponents(registry);
  game::RegisterUtilityComponents(registry);
  game::RegisterJunkComponents(registry);
  game::RegisterZoneComponents(registry);
  game::RegisterCleaningVisualComponents(registry);
  game::RegisterWorldControlComponents(registry);
  game::RegisterBuildingComponents(registry);
  game::RegisterServicesComponents(registry);
  game::RegisterShopComponents(registry);
  game::RegisterLevelsComponents(registry);
  game::RegisterHudComponents(registry);
  game::RegisterTutorialComponents(registry);
  game::RegisterSettingsComponents(registry);
}

void RegisterDumpSections(StateDump& dump) {
  // Subsystems replace their sections here as they land (hero, inventory, junk, ...).
  game::RegisterHeroDumpSections(dump);
  game::RegisterPersistenceDumpSections(dump);
  game::RegisterJunkDumpSections(dump);
  game::RegisterBuildingDumpSections(dump);
  game::RegisterZoneDumpSections(dump);
  game::RegisterCleaningVisualDumpSections(dump);
  game::RegisterShopDumpSections(dump);
  game::RegisterLevelsDumpSections(dump);
  game::RegisterHudDumpSections(dump);
  game::RegisterTutorialDumpSections(dump);
  game::RegisterSettingsDumpSections(dump);
  game::RegisterUtilityDumpSections(dump);
  // The one section call here that goes to an engine module instead of the game.
  RegisterAudioDumpSections(dump);
}

// Hands out a const reference, so the shared registry gets no further registrations through it.
const ComponentRegistry& SharedRegistry() {
  static ComponentRegistry registry;
  // The comma expression fills the registry and then yields true, so the initializer of this
  // static does the work. The language runs it once, even when several threads make the first call
  // together, and the others wait until it is done. The registry has to be declared above it, as
  // the call uses it.
  static const bool filled = (RegisterComponents(registry), true);
  (void)filled;
  return registry;
}

const StateDump& SharedStateDump() {
  static StateDump dump;
  // The same one-time fill as in SharedRegistry: later calls skip it and return the finished dump.
  static const bool filled = (RegisterDumpSections(dump), true);
  (void)filled;
  return dump;
}

}  // namespace shelter::app
