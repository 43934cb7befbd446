#pragma once
// Scene-file names and editor-set fields of the tutorial's components, and the tutorial's
// section of the state dump.
namespace shelter {
class ComponentRegistry;
class StateDump;
}  // namespace shelter

namespace shelter::game {
void RegisterTutorialComponents(ComponentRegistry& registry);
void RegisterTutorialDumpSections(StateDump& dump);
}  // namespace shelter::game
