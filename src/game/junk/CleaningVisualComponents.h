#pragma once
// Scene-file names and editor-set fields of the junk's cleaning visuals, shakes and
// destruction animations, and their section of the state dump.
namespace shelter {
class ComponentRegistry;
class StateDump;
}  // namespace shelter

namespace shelter::game {
void RegisterCleaningVisualComponents(ComponentRegistry& registry);
void RegisterCleaningVisualDumpSections(StateDump& dump);
}  // namespace shelter::game
