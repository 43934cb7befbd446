/*
 * Shows the tool level and upgrade price and turns taps on the button into OnUpgradePressed.
 * UpdateLabels remembers the profile and resource type it was given, so a tap can refresh the
 * labels without the shop's help. A tap also restarts a timed effect, which Update switches off.
 */
#include "game/buildings/ShopUiControl.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIGroup.h"
#include "game/hud/NiceUIWorldControlPanel.h"
#include "game/buildings/BalanceHelper.h"
#include "game/persistence/Profile.h"

#include <cstdint>

namespace shelter::game {

void ShopUiControl::Awake() {
  if (!upgradeButton) {
    Log::Errorf("ShopUiControl \"{}\" has no upgradeButton", gameObject().path());
    return;
  }
  upgradeButton->onClick.Add(this, &ShopUiControl::OnUpgradeClicked);
  subscribed = true;
}

// The flag limits removal to a handler that Awake really added.
void ShopUiControl::OnDestroy() {
  if (subscribed && upgradeButton) upgradeButton->onClick.Remove(this, &ShopUiControl::OnUpgradeClicked);
}

void ShopUiControl::Update() {
  // Hidden from the first frame until the first upgrade; a later upgrade extends it.
  if (upgradeEffect && upgradeEffect->activeSelf() && scene().time().time() > upgradeEffectEndTime)
    upgradeEffect->SetActive(false);
}

void ShopUiControl::UpdateLabels(Profile* profile, int priceType) {
  playerProfile = profile;
  UpgradePriceType = priceType;
  if (!profile) {
    Log::Errorf("ShopUiControl \"{}\" was given no Profile", gameObject().path());
    return;
  }
  const int level = profile->ToolsProgression()->ToolsLevel();
  const int price = BalanceHelper::GetToolsUpgradePrice(level);
  // The stored level counts from 0, so level 0 is shown as 1, together with the price for level 0.
  shownLevel = static_cast<std::int64_t>(level) + 1;
  shownPrice = price;
  if (levelLabel) levelLabel->SetFormat(kLevelLabelFormat, shownLevel);
  if (priceLabel) priceLabel->SetFormat(priceLabelFormat, price, priceType);
  if (buttonGroup) {
    const bool affordable =
        HeroToolsProgression::CanRaise(level) && profile->Inventory().GetItemCount(priceType) >= price;
    // Both the stock and the level cap decide this; at the highest level the button stays disabled
    // at half alpha.
    buttonGroup->interactable = affordable;
    buttonGroup->alpha = affordable ? 1.f : kNotAffordableAlpha;
  }
}

void ShopUiControl::SetVisibility(float val, bool isShowing) {
  if (auto* group = GetComponent<UIGroup>()) {
    group->alpha = val;
    // Follows isShowing and not the alpha, so a control fading out stops catching taps while it is
    // still partly visible.
    group->blocksRaycasts = isShowing;
  }
  if (panelAnimation) panelAnimation->SetVisibility(val, isShowing);
}

void ShopUiControl::OnUpgradeClicked() {
  // Must come first: subscribers run inside Invoke, so UpdateLabels then reads the raised level
  // and the reduced stock.
  OnUpgradePressed.Invoke();
  UpdateLabels(playerProfile, UpgradePriceType);
  RestartUpgradeEffect();
}

void ShopUiControl::RestartUpgradeEffect() {
  // With the default 2 seconds, a tap at time 10 sets 12, and another at 11 moves it to 13.
  upgradeEffectEndTime = scene().time().time() + upgradeEffectDuration;
  audio::AudioSystem::Of(scene()).PlayEffect(upgradeSound, transform().position());
  if (!upgradeEffect) return;
  // Off and on again, so its animation and particles start over.
  upgradeEffect->SetActive(false);
  upgradeEffect->SetActive(true);
}

}  // namespace shelter::game
