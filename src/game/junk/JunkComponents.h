#pragma once
// Scene-file names and editor-set fields of the junk's components, and the junk's section
// of the state dump. Needs the hero's types (tool ids) registered first.
namespace shelter {
class ComponentRegistry;
class StateDump;
}  // namespace shelter

namespace shelter::game {
void RegisterJunkComponents(ComponentRegistry& registry);
void RegisterJunkDumpSections(StateDump& dump);
}  // namespace shelter::game
