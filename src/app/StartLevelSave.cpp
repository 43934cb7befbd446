/*
 * Makes the text of a save in which the levels before a chosen one are done, without playing them.
 * BuildStartLevelSave builds the scene's objects in a ScratchBuild, finds the target level in the
 * layout, and stores finished states through Store under the keys the save handlers use. Along the
 * way it adds up what those levels earn and cost, spends the surplus on tool upgrades and writes
 * the rest as the inventory. An unknown level gives an error and no text.
 */
#include "app/StartLevelSave.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneFile.h"
#include "game/buildings/Building.h"
#include "game/buildings/Chest.h"
#include "game/buildings/SingleBuildingPlace.h"
#include "game/hero/Hero.h"
#include "game/hero/HeroToolsDataSet.h"
#include "game/junk/Junk.h"
#include "game/levels/BalanceHelper.h"
#include "game/levels/GameLevel.h"
#include "game/levels/LevelLayout.h"
#include "game/persistence/Inventory.h"
#include "game/persistence/Profile.h"
#include "game/persistence/SaveHandler.h"
#include "game/persistence/SaveSerializer.h"
#include "game/persistence/SceneSaveHandler.h"
#include "game/tutorial/TutorialController.h"

#include <fmt/format.h>

#include <map>

namespace shelter::app {
namespace {

// The scene's objects built with nothing running, removed again when it goes.
class ScratchBuild {
 public:
  explicit ScratchBuild(const SceneFile& file) : scene_(app_) {
    // Has to come before Build, so that the objects are already created in a suspended scene.
    scene_.SuspendLifecycle();
    roots_ = file.Build(scene_).roots;
  }
  // Runs before the members are destroyed, so the scene still exists while its roots are removed
  // from it.
  ~ScratchBuild() {
    for (GameObject* root : roots_) scene_.DestroyImmediate(*root);
  }
  ScratchBuild(const ScratchBuild&) = delete;
  ScratchBuild& operator=(const ScratchBuild&) = delete;
  const std::vector<GameObject*>& roots() const { return roots_; }

 private:
  // The order of these members matters: scene_ is constructed from app_, so app_ must come first,
  // and it is then destroyed after the scene.
  Application app_;
  Scene scene_;
  std::vector<GameObject*> roots_;
};

// Files a record under the guid of the SceneSaveHandler found at or above the object and the
// object's own key.
template <class T, class Record>
void Store(game::SaveHolder::SaveData& data, const T& savable, Record record) {
  const auto* handler = savable.template GetComponentInParent<game::SceneSaveHandler>(true);
  if (!handler) return;  // saved by nobody in play either
  data.SetSaveData(handler->guid, savable.Key(), std::move(record));
}

}  // namespace

StartLevelSave BuildStartLevelSave(const SceneFile& file, int levelIndex) {
  StartLevelSave out;
  // Must stay alive to the end of the function: the layout is made from its roots, and the loops
  // below follow pointers to its objects.
  const ScratchBuild built(file);
  const game::LevelLayout layout = game::LevelLayout::Of(built.roots());
  // The number of levels stands for "not found", as no position can equal it. The loop does not
  // stop at a match, because it also collects the indices for the error message; should two levels
  // share an index, the later one is taken.
  std::size_t target = layout.levels.size();
  std::string indices;
  for (std::size_t i = 0; i < layout.levels.size(); ++i) {
    indices += fmt::format("{}{}", i ? ", " : "", layout.levels[i].level->LevelIndex);
    if (layout.levels[i].level->LevelIndex == levelIndex) target = i;
  }
  if (target == layout.levels.size()) {
    out.error = layout.levels.empty() ? fmt::format("--start-level {}: the scene has no levels", levelIndex)
                                      : fmt::format("--start-level {}: the scene's levels are {}", levelIndex, indices);
    return out;
  }

  game::SaveHolder::SaveData data;
  // Amount held of each resource type; a type not seen before starts at 0.
  std::map<int, long> stock;
  for (std::size_t i = 0; i < target; ++i) {
    const game::LevelLayout::Level& level = layout.levels[i];
    for (const game::Junk* junk : level.level->junks)
      if (junk) Store(data, *junk, game::Junk::JunkState{true});
    for (const game::SingleBuildingPlace* place : level.level->buildings)
      if (place && place->Target()) Store(data, *place->Target(), game::Building::BuildingState{true});
    for (const game::Chest* chest : level.chests) {
      Store(data, *chest, game::Chest::ChestState{true});
      if (chest->rewardType != game::SingleBuildingPlace::kPriceResourceType) stock[chest->rewardType] += chest->rewardCount;
    }
    const game::LevelLayout::Budget budget = layout.BudgetOf(i);
    // Adds the level's surplus, which may be negative: levels with +50 and -20 leave 30 together.
    stock[game::SingleBuildingPlace::kPriceResourceType] += budget.Earned() - budget.Cost();
  }
  // Covers the bridges into levels 1 up to and including the target, so the way to the target is
  // built as well. For target 0 the loop does not run.
  for (std::size_t i = 1; i <= target; ++i)
    if (const game::SingleBuildingPlace* bridge = layout.levels[i].bridgeIn; bridge && bridge->Target())
      Store(data, *bridge->Target(), game::Building::BuildingState{true});

  // What is left over buys the upgrades it covers, as far as the tools table goes.
  int toolLevels = 1;
  for (const game::HeroToolsDataSet* table : game::AllBelow<game::HeroToolsDataSet>(built.roots()))
    for (const auto& group : table->toolGroups) toolLevels = std::max(toolLevels, static_cast<int>(group.levels.size()));
  // A reference into stock, so what the upgrades cost below is also missing from the inventory
  // written later.
  long& money = stock[game::SingleBuildingPlace::kPriceResourceType];
  money = std::max(0L, money);
  // Buys one level at a time and stops at the last one in the longest tool group or when the money
  // runs short. Starting from tool level 0 with 100 and prices of 30 and 60, two purchases leave
  // 10. The price is looked up before the increment, so it is that of the level being left.
  while (out.toolLevel + 1 < toolLevels && money >= game::BalanceHelper::GetToolsUpgradePrice(out.toolLevel))
    money -= game::BalanceHelper::GetToolsUpgradePrice(out.toolLevel++);
  out.money = money;

  // At target 0 no hero state is stored, since no level was skipped.
  if (target > 0)
    for (const game::Hero* hero : game::AllBelow<game::Hero>(built.roots()))
      Store(data, *hero, game::Hero::HeroState{layout.Entry(target)});
  for (const game::TutorialController* tutorial : game::AllBelow<game::TutorialController>(built.roots()))
    Store(data, *tutorial, game::TutorialController::TutorialState{true});
  game::Inventory::InventoryData inventory;
  // Types with nothing left get no entry, which also keeps negative amounts away from the unsigned
  // cast.
  for (const auto& [type, count] : stock)
    if (count > 0) inventory.Items.emplace_back(type, static_cast<std::uint32_t>(count));
  data.SetSaveData(game::SaveHandler::kGlobalGuid, game::Inventory::kKey, std::move(inventory));
  data.SetSaveData(game::SaveHandler::kGlobalGuid, game::Profile::kKey, game::Profile::ProfileData{out.toolLevel});
  out.text = game::SaveSerializer::Write(data);
  return out;
}

}  // namespace shelter::app
