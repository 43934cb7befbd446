#pragma once
// Scene-file names and editor-set fields of the hero's components, and the hero's sections
// of the state dump.
namespace shelter {
class ComponentRegistry;
class StateDump;
}  // namespace shelter

namespace shelter::game {
void RegisterHeroComponents(ComponentRegistry& registry);
void RegisterHeroDumpSections(StateDump& dump);
}  // namespace shelter::game
