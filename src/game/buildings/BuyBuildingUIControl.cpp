#include "game/buildings/BuyBuildingUIControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/buildings/Building.h"
#include "game/buildings/NiceUIWorldControlPanel.h"

#include <fmt/format.h>

namespace shelter::game {

void BuyBuildingUIControl::Awake() {
  if (!buyButton) {
    Log::Errorf("BuyBuildingUIControl \"{}\" has no buyButton; nothing can be bought with it", gameObject().path());
    return;
  }
  buyButton->onClick.Add(this, &BuyBuildingUIControl::OnBuyClicked);
  subscribed = true;
}

void BuyBuildingUIControl::OnDestroy() {
  if (subscribed && buyButton) buyButton->onClick.Remove(this, &BuyBuildingUIControl::OnBuyClicked);
  subscribed = false;
}

void BuyBuildingUIControl::OnBuyClicked() { BuyPressed.Invoke(); }

void BuyBuildingUIControl::SetData(const Building& building, bool canBuy) {
  if (buildingNameText) buildingNameText->SetText(building.BuildingName());
  // Plain digits: a price is never grouped or localised.
  if (buyButtonText) buyButtonText->SetFormat(buyButtonTextFormat, fmt::to_string(building.Price()));
  if (buyButton) buyButton->interactable = canBuy;
}

void BuyBuildingUIControl::SetVisibility(float val, bool isShowing) {
  if (auto* panel = GetComponent<NiceUIWorldControlPanel>()) panel->SetVisibility(val, isShowing);
  isVisibly = isShowing;
}

}  // namespace shelter::game
