/*
 * Passes collect clicks on to OnCollectPressed, fills the reward caption and applies fades to the
 * UI group and panel.
 */
#include "game/buildings/ChestUiControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIGroup.h"
#include "game/hud/NiceUIWorldControlPanel.h"

namespace shelter::game {

void ChestUiControl::Awake() {
  if (!collectButton) {
    Log::Errorf("ChestUiControl \"{}\" has no collectButton", gameObject().path());
    return;
  }
  collectButton->onClick.Add(this, &ChestUiControl::OnCollectClicked);
  subscribed = true;
}

void ChestUiControl::OnDestroy() {
  if (subscribed && collectButton) collectButton->onClick.Remove(this, &ChestUiControl::OnCollectClicked);
}

void ChestUiControl::UpdateLabels(int type, int rewardCount) {
  rewardType = type;
  // With the default format, count 50 and type 2 show as "50"; the type appears only if the format
  // uses {1}.
  if (rewardLabel) rewardLabel->SetFormat(rewardLabelFormat, rewardCount, type);
}

void ChestUiControl::SetVisibility(float val, bool isShowing) {
  if (auto* group = GetComponent<UIGroup>()) {
    group->alpha = val;
    // Follows the direction, not the alpha: while hiding at 0.6 the group is still drawn but no
    // longer blocks raycasts.
    group->blocksRaycasts = isShowing;
  }
  if (panelAnimation) panelAnimation->SetVisibility(val, isShowing);
}

}  // namespace shelter::game
