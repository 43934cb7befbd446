/*
 * Shows a building's name and price and turns clicks on the price button into BuyPressed. Awake
 * records the button's authored colour, which SetData later needs to undo the disabled tint it
 * writes over that same graphic.
 */
#include "game/buildings/BuyBuildingUIControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "game/buildings/Building.h"
#include "game/hud/NiceUIWorldControlPanel.h"

#include <fmt/format.h>

namespace shelter::game {

void BuyBuildingUIControl::Awake() {
  if (Graphic* graphic = ButtonGraphic()) {
    enabledButtonColor = graphic->color;
    enabledColorKnown = true;
  }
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
  // The labels are filled before this exit, so a control without a button still shows its name and
  // price.
  if (!buyButton) return;
  buyButton->interactable = canBuy;
  if (Graphic* graphic = ButtonGraphic(); graphic && enabledColorKnown) {
    // Only the colour changes: the group's fade keeps working on its alpha.
    const Color tint = canBuy ? enabledButtonColor : disabledButtonColor;
    // Alpha comes from the authored colour in both cases: an authored alpha of 0.8 with the
    // default disabled colour gives (0.5, 0.55, 0.55, 0.8).
    graphic->color = Color{tint.r, tint.g, tint.b, enabledButtonColor.a};
  }
}

// The button's explicit target graphic wins over one on its own object; null means there is
// nothing to tint.
Graphic* BuyBuildingUIControl::ButtonGraphic() const {
  if (!buyButton) return nullptr;
  if (Graphic* target = buyButton->targetGraphic.Get()) return target;
  return buyButton->GetComponent<Graphic>();
}

void BuyBuildingUIControl::SetVisibility(float val, bool isShowing) {
  if (auto* panel = GetComponent<NiceUIWorldControlPanel>()) panel->SetVisibility(val, isShowing);
  // Recorded even when no panel is there to fade.
  isVisibly = isShowing;
}

}  // namespace shelter::game
