#pragma once
// The selection control of a choice place: one button per building on offer, copies of a
// prototype button lined up in the prototype's layout in list order. A tap raises
// `UserSelectedBuilding` with that button's building.
//
// Live objects cannot be copied in our engine, so the copies are made from the template the
// prototype itself was placed from (`buttonPrefab`); they land as the last children of the
// prototype's parent and take its local position, rotation and scale.
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "game/hud/IUIWorldControl.h"

#include <span>
#include <vector>

namespace shelter {
class Prefab;
}

namespace shelter::game {

class Building;
class NiceUIWorldControlPanel;
class SelectBuildingButton;

class SelectBuildingUIControl final : public Component, public IUIWorldControl {
 public:
  // Editor-set: a button inside the control, the pattern of the real ones.
  SelectBuildingButton* buttonPrototype = nullptr;
  // Editor-set: the template `buttonPrototype` was placed from.
  const Prefab* buttonPrefab = nullptr;

  Multicast<Building*> UserSelectedBuilding;

  // Once, right after the control is made.
  void Init(std::span<Building* const> buildings);

  Transform& CurrentTransform() override { return transform(); }
  void SetVisibility(float val, bool isShowing) override;

  const std::vector<SelectBuildingButton*>& Buttons() const { return buttons; }

 private:
  NiceUIWorldControlPanel* panel = nullptr;
  std::vector<SelectBuildingButton*> buttons;
};

}  // namespace shelter::game
