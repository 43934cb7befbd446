#pragma once
// The shop's control: the shared tool level (counting from 1), the price of the next
// upgrade and the upgrade button, whose group is interactable at alpha 1 only while the
// inventory covers the price. The labels and the group are computed when the shop fills
// the control and again after each upgrade, not on inventory changes made elsewhere. Each
// upgrade restarts the upgrade effect and plays the upgrade sound.
#include "engine/audio/SoundEffect.h"
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "game/hud/IUIWorldControl.h"

#include <cstdint>
#include <string>

namespace shelter {
class Button;
class GameObject;
class Label;
class UIGroup;
}  // namespace shelter

namespace shelter::game {

class NiceUIWorldControlPanel;
class Profile;

class ShopUiControl final : public Component, public IUIWorldControl {
 public:
  static constexpr const char* kLevelLabelFormat = "级别 {0}";
  static constexpr float kNotAffordableAlpha = 0.5f;

  // Editor-set.
  Button* upgradeButton = nullptr;
  UIGroup* buttonGroup = nullptr;
  // {0}: the price; {1}: the paying resource type, usable as its inline sprite index.
  std::string priceLabelFormat = "{0}";
  Label* priceLabel = nullptr;
  Label* levelLabel = nullptr;
  GameObject* upgradeEffect = nullptr;
  float upgradeEffectDuration = 2.f;
  audio::SoundEffect upgradeSound;
  NiceUIWorldControlPanel* panelAnimation = nullptr;

  // Raised first on every tap of the upgrade button; the shop pays and upgrades here.
  Multicast<> OnUpgradePressed;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  void UpdateLabels(Profile* profile, int priceType);

  Transform& CurrentTransform() override { return transform(); }
  void SetVisibility(float val, bool isShowing) override;

  Profile* PlayerProfile() const { return playerProfile; }
  int PriceType() const { return UpgradePriceType; }
  float UpgradeEffectEndTime() const { return upgradeEffectEndTime; }
  // The price the labels show, or -1 before the first UpdateLabels.
  int ShownPrice() const { return shownPrice; }
  std::int64_t ShownLevel() const { return shownLevel; }

 private:
  void OnUpgradeClicked();
  void RestartUpgradeEffect();

  Profile* playerProfile = nullptr;
  int UpgradePriceType = 0;
  float upgradeEffectEndTime = 0.f;
  int shownPrice = -1;
  std::int64_t shownLevel = 0;
  bool subscribed = false;
};

}  // namespace shelter::game
