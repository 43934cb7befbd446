/*
 * Fades a control by setting the alpha of its own group and passing the same values to its panel;
 * either may be absent.
 */
#include "game/buildings/SimpleUiControl.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIGroup.h"
#include "game/hud/NiceUIWorldControlPanel.h"

namespace shelter::game {

void SimpleUiControl::SetVisibility(float val, bool isShowing) {
  if (auto* group = GetComponent<UIGroup>()) {
    group->alpha = val;
    group->blocksRaycasts = isShowing;
  }
  if (panelAnimation) panelAnimation->SetVisibility(val, isShowing);
}

}  // namespace shelter::game
