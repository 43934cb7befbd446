/*
 * Registers the shop and chest components by name, with their fields and callable methods, and
 * supplies four sections of the state dump. Each section function searches the scene afresh when
 * called and builds JSON from the components' current values, keeping no state between calls. Both
 * shop sections go through ShopEntry, so a shop is described the same way in either. The chest and
 * coin sections both start from the scene's chests.
 */
#include "game/buildings/ShopComponents.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/StateDump.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIGroup.h"
#include "game/hud/NiceUIWorldControlPanel.h"
#include "game/buildings/Chest.h"
#include "game/buildings/ChestUiControl.h"
#include "game/buildings/CoinBoxUIControl.h"
#include "game/buildings/Shop.h"
#include "game/buildings/ShopUiControl.h"
#include "game/buildings/BalanceHelper.h"
#include "game/persistence/Profile.h"

#include <cstdint>
#include <vector>

namespace shelter::game {
namespace {

using Json = StateDump::Json;

// One shop: what its control shows, or would show on the next approach.
Json ShopEntry(const Shop& shop) {
  // The upper part is computed now from the profile, while the "control" part repeats what the
  // control last showed. The two can differ, for instance when the inventory has changed since the
  // labels were filled. Without a profile the keys "level", "price" and "affordable" are left out
  // altogether.
  Json entry = Json::object();
  entry["path"] = shop.gameObject().path();
  entry["position"] = StateDump::Vector(shop.transform().position());
  entry["priceType"] = shop.UpgradePriceType;
  if (const Profile* profile = shop.PlayerProfile()) {
    const int level = profile->ToolsProgression()->ToolsLevel();
    const int price = BalanceHelper::GetToolsUpgradePrice(level);
    // Counted from 1 like the control's label, so stored level 0 is written as 1, while the price
    // is looked up with the stored 0. Widening before the addition keeps it from overflowing an
    // int.
    entry["level"] = static_cast<std::int64_t>(level) + 1;
    entry["price"] = price;
    // The same test that ShopUiControl::UpdateLabels applies to its button; at the highest level
    // it is false however large the stock is. The two must be changed together, or the dump will
    // disagree with the button.
    entry["affordable"] =
        HeroToolsProgression::CanRaise(level) && profile->Inventory().GetItemCount(shop.UpgradePriceType) >= price;
  }
  // Stays JSON null while the shop has no live control, so a reader can tell a missing control
  // from a faded one.
  Json control = nullptr;
  if (const ShopUiControl* live = shop.UiControl()) {
    control = Json::object();
    control["path"] = live->gameObject().path();
    // A control that has not been filled from a profile reports level 0 and price -1.
    control["level"] = live->ShownLevel();
    control["price"] = live->ShownPrice();
    // Without a group nothing dims or disables the button, hence the defaults of true and 1.
    control["interactable"] = live->buttonGroup ? live->buttonGroup->interactable : true;
    control["alpha"] = StateDump::Number(live->buttonGroup ? live->buttonGroup->alpha : 1.f);
    control["upgradeEffect"] = live->upgradeEffect && live->upgradeEffect->activeInHierarchy();
  }
  entry["control"] = std::move(control);
  return entry;
}

// The first shop of the scene.
Json ShopSection(Scene& scene) {
  std::vector<Shop*> all;
  scene.FindObjectsOfType(all, true);
  // No shop gives null here, whereas ShopsSection gives an empty array.
  if (all.empty()) return nullptr;
  return ShopEntry(*all.front());
}

// Every shop of the scene, each paid in its own resource.
Json ShopsSection(Scene& scene) {
  std::vector<Shop*> all;
  scene.FindObjectsOfType(all, true);
  Json list = Json::array();
  for (const Shop* shop : all) list.push_back(ShopEntry(*shop));
  return list;
}

// One entry per chest found, collected ones included, with the reward settings next to the
// progress of the collecting. A scene without chests gives an empty array.
Json ChestsSection(Scene& scene) {
  std::vector<Chest*> all;
  scene.FindObjectsOfType(all, true);
  Json list = Json::array();
  for (const Chest* chest : all) {
    Json entry = Json::object();
    entry["path"] = chest->gameObject().path();
    entry["guid"] = chest->guid;
    entry["position"] = StateDump::Vector(chest->transform().position());
    entry["active"] = chest->gameObject().activeInHierarchy();
    entry["collected"] = chest->IsCollected();
    entry["collecting"] = chest->IsCollecting();
    entry["rewardType"] = chest->rewardType;
    entry["rewardCount"] = chest->rewardCount;
    entry["coinsCount"] = chest->coinsCount;
    entry["collectedCoins"] = chest->CollectedCoins();
    list.push_back(std::move(entry));
  }
  return list;
}

// Every coin out of the pool: spawned around its chest, or flying once launched.
Json CoinsSection(Scene& scene) {
  std::vector<Chest*> all;
  scene.FindObjectsOfType(all, true);
  Json list = Json::array();
  for (const Chest* chest : all) {
    const auto& coins = chest->CoinsInstances();
    // The slot index is kept rather than renumbered: if slot 0 is empty and slot 1 is filled, the
    // only entry says slot 1.
    for (std::size_t slot = 0; slot < coins.size(); ++slot) {
      if (!coins[slot]) continue;
      Json entry = Json::object();
      entry["chest"] = chest->gameObject().path();
      entry["slot"] = slot;
      // Coins launch in slot order, so the launched count separates the two states: with 2
      // launched, slots 0 and 1 are flying and slot 2 still waits. The cast keeps the comparison
      // between signed values.
      entry["flying"] = static_cast<int>(slot) < chest->LaunchedCoins();
      entry["position"] = StateDump::Vector(coins[slot]->transform().position());
      list.push_back(std::move(entry));
    }
  }
  return list;
}

}  // namespace

void RegisterShopComponents(ComponentRegistry& registry) {
  // The strings are the names scene data uses, so renaming a member in C++ must leave its string
  // alone. The "Upgrade" method calls the shop directly and does not pass through the control's
  // button, so it plays no effect or sound.
  registry.Add<Shop>()
      .Field("UpgradePriceType", &Shop::UpgradePriceType)
      .Field("uiControllPrefab", &Shop::uiControllPrefab)
      .Method("Upgrade", [](Shop& shop) { shop.Upgrade(); });
  registry.Add<ShopUiControl>()
      .Field("upgradeButton", &ShopUiControl::upgradeButton)
      .Field("buttonGroup", &ShopUiControl::buttonGroup)
      .Field("priceLabelFormat", &ShopUiControl::priceLabelFormat)
      .Field("priceLabel", &ShopUiControl::priceLabel)
      .Field("levelLabel", &ShopUiControl::levelLabel)
      .Field("upgradeEffect", &ShopUiControl::upgradeEffect)
      .Field("upgradeEffectDuration", &ShopUiControl::upgradeEffectDuration)
      .Field("upgradeSound", &ShopUiControl::upgradeSound)
      .Field("panelAnimation", &ShopUiControl::panelAnimation);
  // The guid goes through SaveGuid instead of Field, unlike the chest's other values.
  // StartCollectAnimation can be called by name, without a tap on the chest's control.
  registry.Add<Chest>()
      .Field("rewardType", &Chest::rewardType,
             "the resource the chest pays (0: money)")
      .Field("rewardCount", &Chest::rewardCount,
             "how much of it the chest pays, once")
      .Field("coinsCount", &Chest::coinsCount,
             "how many coins fly to the hero when it opens")
      .Field("coinsSpawnPoint", &Chest::coinsSpawnPoint)
      .Field("coinsSpawnRadius", &Chest::coinsSpawnRadius)
      .Field("coinsScale", &Chest::coinsScale)
      .Field("deliveryTime", &Chest::deliveryTime)
      .Field("coinAnimationDelay", &Chest::coinAnimationDelay)
      .Field("characterPivotOffset", &Chest::characterPivotOffset)
      .Field("positiveCoinVerticalMovementCurve", &Chest::positiveCoinVerticalMovementCurve)
      .Field("negativeCoinVerticalMovementCurve", &Chest::negativeCoinVerticalMovementCurve)
      .Field("coinPrefab", &Chest::coinPrefab)
      .Field("deliveryEffectPrefab", &Chest::deliveryEffectPrefab)
      .Field("chestOpenClip", &Chest::chestOpenClip)
      .Field("chestAnimationPlayer", &Chest::chestAnimationPlayer)
      .Field("chestPivot", &Chest::chestPivot)
      .Field("uiControllPrefab", &Chest::uiControllPrefab)
      .Field("customCamera", &Chest::customCamera)
      .Field("cameraActiveRadius", &Chest::cameraActiveRadius)
      .Field("openSound", &Chest::openSound)
      .Field("coinSound", &Chest::coinSound)
      .SaveGuid("guid", &Chest::guid)
      .Method("StartCollectAnimation", [](Chest& chest) { chest.StartCollectAnimation(); });
  registry.Add<ChestUiControl>()
      .Field("collectButton", &ChestUiControl::collectButton)
      .Field("rewardLabelFormat", &ChestUiControl::rewardLabelFormat)
      .Field("rewardLabel", &ChestUiControl::rewardLabel)
      .Field("panelAnimation", &ChestUiControl::panelAnimation);
  registry.Add<CoinBoxUIControl>().Field("button", &CoinBoxUIControl::button);
}

// The functions are handed over, not called here, so the scene is read only when a section is
// produced.
void RegisterShopDumpSections(StateDump& dump) {
  dump.Set("shop", ShopSection);
  dump.Set("shops", ShopsSection);
  dump.Set("chests", ChestsSection);
  dump.Set("coins", CoinsSection);
}

}  // namespace shelter::game
