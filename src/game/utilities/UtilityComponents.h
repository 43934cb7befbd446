#pragma once
// Scene-file names of the scene utilities' components: the marker components, the dressing
// generators and the camera helpers. Needs the engine's render and physics types first.
namespace shelter {
class ComponentRegistry;
}

namespace shelter::game {
void RegisterUtilityComponents(ComponentRegistry& registry);
}  // namespace shelter::game
