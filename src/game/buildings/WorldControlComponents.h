#pragma once
// Scene-file names and editor-set fields of the world-interaction pieces. Needs the
// animation module's curves registered first.
namespace shelter {
class ComponentRegistry;
}

namespace shelter::game {
void RegisterWorldControlComponents(ComponentRegistry& registry);
}  // namespace shelter::game
