/*
 * Creates the shop's control on request, fills it from the profile and runs the upgrade when its
 * button is tapped. The control is held by a weak reference, so a new one is made only when none
 * is alive. A tap comes back through OnUpgradePressed to Upgrade, after which the control
 * refreshes its own labels.
 */
#include "game/buildings/Shop.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "game/buildings/ShopUiControl.h"
#include "game/buildings/BalanceHelper.h"
#include "game/persistence/Profile.h"

namespace shelter::game {

void Shop::Inject(Injector& in) { in.Optional(playerProfile); }

void Shop::OnDestroy() { DisposeUIWorldControl(); }

IUIWorldControl* Shop::GetUIWorldControl() {
  // A live control is returned as it stands, without refilling its labels.
  if (ShopUiControl* live = uiControl.Get()) return live;
  if (!uiControllPrefab) {
    Log::Errorf("Shop \"{}\" has no uiControllPrefab", gameObject().path());
    return nullptr;
  }
  GameObject& copy = scene().Instantiate(*uiControllPrefab);
  auto* control = copy.GetComponent<ShopUiControl>();
  if (!control) {
    Log::Errorf("Shop \"{}\": template \"{}\" has no ShopUiControl at its root", gameObject().path(),
                uiControllPrefab->name());
    scene().Destroy(copy);
    return nullptr;
  }
  control->UpdateLabels(playerProfile, UpgradePriceType);
  control->OnUpgradePressed.Add(this, &Shop::Upgrade);
  uiControl.Reset(control);
  return control;
}

// The pointer is taken before Reset clears the reference; with no live control this does nothing.
void Shop::DisposeUIWorldControl() {
  ShopUiControl* live = uiControl.Get();
  uiControl.Reset();
  if (live) scene().Destroy(live->gameObject());
}

void Shop::Upgrade() {
  if (!playerProfile) {
    Log::Errorf("Shop \"{}\" has no Profile; nothing is upgraded", gameObject().path());
    return;
  }
  const auto progression = playerProfile->ToolsProgression();
  const int level = progression->ToolsLevel();
  // Checked before any payment, so at the top level the stock stays untouched.
  if (!HeroToolsProgression::CanRaise(level)) {
    Log::Errorf("Shop \"{}\": the tool level {} is the highest there is; nothing is upgraded", gameObject().path(),
                level);
    return;
  }
  const int price = BalanceHelper::GetToolsUpgradePrice(level);
  // The result is not needed: the button is only interactable while the stock covers the
  // price, and the control recomputes that right after this.
  (void)playerProfile->Inventory().GetItem(UpgradePriceType, static_cast<unsigned>(price < 0 ? 0 : price));
  // The price was read for the old level: going from 3 to 4 costs the price of level 3.
  progression->SetToolsLevel(level + 1);
}

}  // namespace shelter::game
