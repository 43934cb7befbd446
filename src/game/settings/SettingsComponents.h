#pragma once
// Scene-file names and editor-set fields of the settings panel and its HUD button, and the
// "settings" section of the state dump.
namespace shelter {
class ComponentRegistry;
class StateDump;
}  // namespace shelter

namespace shelter::game {
void RegisterSettingsComponents(ComponentRegistry& registry);
void RegisterSettingsDumpSections(StateDump& dump);
}  // namespace shelter::game
