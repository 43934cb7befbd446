#pragma once
// Scene-file names and editor-set fields of the services' components (the level analytics
// tracker, the play-time calculator).
namespace shelter {
class ComponentRegistry;
}

namespace shelter::game {
void RegisterServicesComponents(ComponentRegistry& registry);
}  // namespace shelter::game
