#pragma once
// Scene-file names and editor-set fields of the HUD's components, and the HUD's section of
// the state dump.
namespace shelter {
class ComponentRegistry;
class StateDump;
}  // namespace shelter

namespace shelter::game {
void RegisterHudComponents(ComponentRegistry& registry);
void RegisterHudDumpSections(StateDump& dump);
}  // namespace shelter::game
