#pragma once
// The place where one building is bought. While the hero stands next to it and it is
// available (every required building stands, its junk zone is clean, its building is not
// built yet) the activator shows its buy control; the control's button is enabled while
// the player's junk resource covers the price, and a tap builds, pays and sounds the
// purchase.
#include "engine/audio/SoundEffect.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/hud/IUIInteractiveObject.h"

#include <vector>

namespace shelter {
class Prefab;
}

namespace shelter::game {

class Building;
class BuyBuildingUIControl;
class JunkZone;
class Profile;

class SingleBuildingPlace final : public Component, public IUIInteractiveObject {
 public:
  // The resource buildings are paid in.
  static constexpr int kPriceResourceType = 0;

  // Editor-set.
  Building* building = nullptr;
  const Prefab* uiControlPrefab = nullptr;
  JunkZone* junkZone = nullptr;
  std::vector<Building*> requireBuildings;
  // The building stands from the start; a level leaves such places out of its list.
  bool DefaultStay = false;
  // Played at the place on each purchase.
  audio::SoundEffect purchaseSound;

  Building* Target() const { return building; }

  void Inject(Injector& in) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnDestroy() override;

  IUIWorldControl* GetUIWorldControl() override;
  void DisposeUIWorldControl() override;
  bool IsAvailable() override;

  // The live buy control, or null.
  BuyBuildingUIControl* UiControl() const { return uiControl.Get(); }
  // What the buy button does: builds, then takes the price. Nothing once built.
  void Purchase();

 private:
  void OnAmountChange(int type, int amount);
  void RefreshControl();
  bool CanBuy() const;

  Profile* profile = nullptr;
  WeakRef<BuyBuildingUIControl> uiControl;
  bool listening = false;
};

}  // namespace shelter::game
