/*
 * Turns clicks on its button into GrabedCoins and fades its own UI group.
 */
#include "game/buildings/CoinBoxUIControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIGroup.h"

namespace shelter::game {

void CoinBoxUIControl::Awake() {
  if (!button) {
    Log::Errorf("CoinBoxUIControl \"{}\" has no button", gameObject().path());
    return;
  }
  button->onClick.Add(this, &CoinBoxUIControl::OnClicked);
  subscribed = true;
}

void CoinBoxUIControl::OnDestroy() {
  // Removes only what Awake added; the button is checked again because the field is public and may
  // have been cleared since.
  if (subscribed && button) button->onClick.Remove(this, &CoinBoxUIControl::OnClicked);
}

void CoinBoxUIControl::SetVisibility(float val, bool isShowing) {
  if (auto* group = GetComponent<UIGroup>()) {
    group->alpha = val;
    group->blocksRaycasts = isShowing;
  }
}

}  // namespace shelter::game
