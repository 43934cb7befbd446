#pragma once
// Scene-file names and editor-set fields of the shop and the reward chest, and their
// sections of the state dump ("shop", "chests", "coins"). Needs the animation module's
// curves and clips registered first.
namespace shelter {
class ComponentRegistry;
class StateDump;
}  // namespace shelter

namespace shelter::game {
void RegisterShopComponents(ComponentRegistry& registry);
void RegisterShopDumpSections(StateDump& dump);
}  // namespace shelter::game
