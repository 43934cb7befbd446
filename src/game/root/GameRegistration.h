#pragma once
// The whole game as the scene files and the state dump see it: every subsystem's component
// types and dump sections, registered in one place above all of them.
namespace shelter {
class ComponentRegistry;
class StateDump;
}  // namespace shelter

namespace shelter::game {

// After the engine's own types: game components use the engine's structs and enums.
void RegisterGameComponents(ComponentRegistry& registry);

// Declares the game's sections in the order the dump is read in (the hero and the economy,
// then the world), each empty until its subsystem fills it, then lets the subsystems fill
// them and append their own.
void RegisterGameDumpSections(StateDump& dump);

}  // namespace shelter::game
