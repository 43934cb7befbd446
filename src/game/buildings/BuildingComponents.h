#pragma once
// Scene-file names and editor-set fields of the buildings, their places, previews, effects
// and controls, and their sections of the state dump: the building places, and the world
// controls on screen with their buttons (so scripted input can `click` them).
namespace shelter {
class ComponentRegistry;
class StateDump;
}  // namespace shelter

namespace shelter::game {
void RegisterBuildingComponents(ComponentRegistry& registry);
void RegisterBuildingDumpSections(StateDump& dump);
}  // namespace shelter::game
