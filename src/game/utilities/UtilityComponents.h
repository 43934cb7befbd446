#pragma once
// Scene-file names of the scene utilities' components: the marker components, the dressing
// generators and the camera helpers. Needs the engine's render and physics types first.
namespace shelter {
class ComponentRegistry;
class StateDump;
}

namespace shelter::game {
void RegisterUtilityComponents(ComponentRegistry& registry);
// "mirrors": what each ActivityMirror shows and whether it shows it.
void RegisterUtilityDumpSections(StateDump& dump);
}  // namespace shelter::game
