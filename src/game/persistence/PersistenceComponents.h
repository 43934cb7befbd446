#pragma once
// Scene-file names of the persistence components, and the inventory's section of the
// state dump.
namespace shelter {
class ComponentRegistry;
class StateDump;
}  // namespace shelter
namespace shelter::game {
void RegisterPersistenceComponents(ComponentRegistry& registry);
void RegisterPersistenceDumpSections(StateDump& dump);
}  // namespace shelter::game
