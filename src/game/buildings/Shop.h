#pragma once
// The tool-upgrade shop: while the hero stands next to it, the activator shows its control
// with the shared tool level, the price of the next upgrade and the upgrade button. Each
// upgrade takes the price from the inventory and raises the level by one; the level is
// saved with the profile.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/hud/IUIInteractiveObject.h"

namespace shelter {
class Prefab;
}

namespace shelter::game {

class Profile;
class ShopUiControl;

class Shop final : public Component, public IUIInteractiveObject {
 public:
  // Editor-set.
  int UpgradePriceType = 0;
  // A template whose root carries a ShopUiControl.
  const Prefab* uiControllPrefab = nullptr;

  void Inject(Injector& in) override;
  void OnDestroy() override;

  IUIWorldControl* GetUIWorldControl() override;
  void DisposeUIWorldControl() override;
  bool IsAvailable() override { return true; }

  // One upgrade: pays the price of the current level and raises the level by one.
  void Upgrade();

  ShopUiControl* UiControl() const { return uiControl.Get(); }
  Profile* PlayerProfile() const { return playerProfile; }

 private:
  Profile* playerProfile = nullptr;
  WeakRef<ShopUiControl> uiControl;
};

}  // namespace shelter::game
