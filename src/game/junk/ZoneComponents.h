#pragma once
// Scene-file names and editor-set fields of junk zones and grown props, and the zones'
// section of the state dump.
namespace shelter {
class ComponentRegistry;
class StateDump;
}  // namespace shelter

namespace shelter::game {
void RegisterZoneComponents(ComponentRegistry& registry);
void RegisterZoneDumpSections(StateDump& dump);
}  // namespace shelter::game
