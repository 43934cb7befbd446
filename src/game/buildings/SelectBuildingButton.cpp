/*
 * Fills one button from a building and forwards its clicks as Selected. Init may run again: it
 * refreshes the look, while the subscribed flag keeps the click handler single.
 */
#include "game/buildings/SelectBuildingButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/buildings/Building.h"

namespace shelter::game {

void SelectBuildingButton::Init(Building& building) {
  // A building with an empty name leaves the label's present text as it is.
  if (nameLabel && !building.buildingName.empty()) nameLabel->text = building.buildingName;
  if (iconImage) {
    const bool hasIcon = !building.BuildingIcon().empty();
    if (hasIcon) iconImage->sprite = building.BuildingIcon();
    // A blank rectangle where the art is missing would read as a broken icon.
    iconImage->gameObject().SetActive(hasIcon);
  }
  if (!button) {
    Log::Errorf("SelectBuildingButton \"{}\" has no button; it cannot be chosen", gameObject().path());
    return;
  }
  if (subscribed) return;
  button->onClick.Add(this, &SelectBuildingButton::OnClicked);
  subscribed = true;
}

// Removes only what Init added; clearing the flag makes a repeated call harmless.
void SelectBuildingButton::OnDestroy() {
  if (subscribed && button) button->onClick.Remove(this, &SelectBuildingButton::OnClicked);
  subscribed = false;
}

void SelectBuildingButton::OnClicked() { Selected.Invoke(); }

}  // namespace shelter::game
