#include "game/persistence/PersistenceComponents.h"

#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/di/Context.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/StateDump.h"
#include "game/persistence/Inventory.h"
#include "game/persistence/Profile.h"
#include "game/persistence/SceneSaveHandler.h"

namespace shelter::game {
namespace {

// The inventory lives in the profile, a service of the scene's container; before the
// container exists (or in a scene without a profile) the list is empty.
StateDump::Json InventorySection(Scene& scene) {
  StateDump::Json list = StateDump::Json::array();
  const SceneContext* context = scene.FindObjectOfType<SceneContext>(true);
  Container* container = context ? context->container() : nullptr;
  const Profile* profile = container ? container->TryResolve<Profile>() : nullptr;
  if (!profile) return list;
  for (const InventoryItem& item : profile->Inventory().Items())
    list.push_back({{"type", item.ItemType}, {"count", item.ItemCount}});
  return list;
}

}  // namespace

void RegisterPersistenceComponents(ComponentRegistry& registry) {
  registry.Add<SceneSaveHandler>().SaveGuid("guid", &SceneSaveHandler::guid);
}

void RegisterPersistenceDumpSections(StateDump& dump) { dump.Set("inventory", InventorySection); }

}  // namespace shelter::game
