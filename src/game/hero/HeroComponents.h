#pragma once
// Scene-file names and editor-set fields of the hero's components, and the hero's sections
// of the state dump.
#include "game/hero/HeroToolTypeId.h"

#include <string>

namespace shelter {
class ComponentRegistry;
class StateDump;
}  // namespace shelter

namespace shelter::game {
void RegisterHeroComponents(ComponentRegistry& registry);
void RegisterHeroDumpSections(StateDump& dump);
// A tool's name in scene files and the state dump ("Axe"), or its number for one without.
std::string HeroToolName(HeroToolTypeId tool);
}  // namespace shelter::game
