#pragma once
// Scene-file names and editor-set fields of the runtime frame's components.
namespace shelter {
class ComponentRegistry;
}

namespace shelter::game {
void RegisterCoreComponents(ComponentRegistry& registry);
}  // namespace shelter::game
