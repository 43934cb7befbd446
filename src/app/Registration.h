#pragma once
// Everything scene files can name and every section of the state dump, gathered from the
// engine modules and the game's subsystems. A module or subsystem that brings components
// adds its registration call to Registration.cpp.
namespace shelter {
class ComponentRegistry;
class StateDump;
}  // namespace shelter

namespace shelter::app {

void RegisterComponents(ComponentRegistry& registry);
void RegisterDumpSections(StateDump& dump);

// Built once per process on first use.
const ComponentRegistry& SharedRegistry();
const StateDump& SharedStateDump();

}  // namespace shelter::app
