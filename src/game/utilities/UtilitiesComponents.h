#pragma once
// Scene-file names and editor-set fields of the scene utilities: the dressing generators
// and the camera helpers. Needs the engine's render and physics types registered first.
namespace shelter {
class ComponentRegistry;
}  // namespace shelter

namespace shelter::game {
void RegisterUtilitiesComponents(ComponentRegistry& registry);
}  // namespace shelter::game
