/*
 * Hands the engine's component registry and state dump to the Register functions of the game's
 * subsystems, so the engine gets the whole game through two calls. The two functions share no
 * state and can be read apart. Component types come from the subsystems, except the three
 * installers, which are added directly. Dump sections are first declared with empty content and
 * then handed over to the subsystems.
 */
#include "game/root/GameRegistration.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/StateDump.h"
#include "game/buildings/BuildingComponents.h"
#include "game/buildings/ShopComponents.h"
#include "game/buildings/WorldControlComponents.h"
#include "game/core/CoreComponents.h"
#include "game/hero/HeroComponents.h"
#include "game/hero/HeroToolsDataSet.h"
#include "game/hud/Fader.h"
#include "game/hud/HudComponents.h"
#include "game/junk/CleaningVisualComponents.h"
#include "game/junk/JunkComponents.h"
#include "game/junk/ZoneComponents.h"
#include "game/levels/LevelsComponents.h"
#include "game/persistence/PersistenceComponents.h"
#include "game/root/HeroInstaller.h"
#include "game/root/JunkInstaller.h"
#include "game/root/MainSceneInstaller.h"
#include "game/services/ServicesComponents.h"
#include "game/settings/SettingsComponents.h"
#include "game/tutorial/TutorialComponents.h"
#include "game/utilities/UtilityComponents.h"

#include <string_view>

namespace shelter::game {

void RegisterGameComponents(ComponentRegistry& registry) {
  // The strings are the names the fields are registered under, independent of the C++ member
  // names: renaming a member is harmless, while changing a string cuts off scene data that uses
  // it.
  registry.Add<MainSceneInstaller>()
      .Field("heroToolsDataSet", &MainSceneInstaller::heroToolsDataSet)
      .Field("fader", &MainSceneInstaller::fader);
  registry.Add<HeroInstaller>();
  registry.Add<JunkInstaller>();
  RegisterCoreComponents(registry);
  RegisterPersistenceComponents(registry);
  RegisterHeroComponents(registry);
  RegisterUtilityComponents(registry);
  RegisterJunkComponents(registry);
  RegisterZoneComponents(registry);
  RegisterCleaningVisualComponents(registry);
  RegisterWorldControlComponents(registry);
  RegisterBuildingComponents(registry);
  RegisterServicesComponents(registry);
  RegisterShopComponents(registry);
  RegisterLevelsComponents(registry);
  RegisterHudComponents(registry);
  RegisterTutorialComponents(registry);
  RegisterSettingsComponents(registry);
}

void RegisterGameDumpSections(StateDump& dump) {
  // One object each for the hero, the tool level and the tutorial; lists for the rest.
  for (const std::string_view name : {"hero", "inventory", "toolLevel", "junk", "buildings", "levels", "chests",
                                      "tutorial", "visitors"}) {
    const bool single = name == "hero" || name == "toolLevel" || name == "tutorial";
    // The flag is captured by value because the lambda runs after this loop iteration has ended.
    // For "hero" it is true and the section yields a default Json; for "junk" it is false and the
    // section yields an empty array.
    dump.Set(name, [single](Scene&) { return single ? StateDump::Json() : StateDump::Json::array(); });
  }
  // These calls follow the loop so that the nine names already have their places in the order when
  // a subsystem sets its content.
  RegisterHeroDumpSections(dump);
  RegisterPersistenceDumpSections(dump);
  RegisterJunkDumpSections(dump);
  RegisterBuildingDumpSections(dump);
  RegisterZoneDumpSections(dump);
  RegisterCleaningVisualDumpSections(dump);
  RegisterShopDumpSections(dump);
  RegisterLevelsDumpSections(dump);
  RegisterHudDumpSections(dump);
  RegisterTutorialDumpSections(dump);
  RegisterSettingsDumpSections(dump);
  RegisterUtilityDumpSections(dump);
}

}  // namespace shelter::game
