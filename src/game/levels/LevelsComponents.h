#pragma once
// Scene-file names and editor-set fields of the levels' components (levels, their bar and
// bridge, visitors, the celebration, animals), and their sections of the state dump.
namespace shelter {
class ComponentRegistry;
class StateDump;
}  // namespace shelter

namespace shelter::game {
void RegisterLevelsComponents(ComponentRegistry& registry);
void RegisterLevelsDumpSections(StateDump& dump);
}  // namespace shelter::game
