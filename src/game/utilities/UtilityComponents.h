#pragma once
// Scene-file names of the scene utilities' components (the marker components).
namespace shelter {
class ComponentRegistry;
}

namespace shelter::game {
void RegisterUtilityComponents(ComponentRegistry& registry);
}  // namespace shelter::game
