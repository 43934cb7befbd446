#pragma once
// The buy control of a single building place: the building's name, a price button whose
// caption fills a format with the price, interactable exactly when the player can pay.
// It holds no game logic: it shows what its place gives it and raises `BuyPressed`.
#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "game/hud/IUIWorldControl.h"

#include <string>

namespace shelter {
class Button;
class Graphic;
class Label;
}  // namespace shelter

namespace shelter::game {

class Building;

class BuyBuildingUIControl final : public Component, public IUIWorldControl {
 public:
  // Editor-set.
  Label* buildingNameText = nullptr;
  // Composite format of the button's caption; {0} receives the price.
  std::string buyButtonTextFormat = "{0}";
  Label* buyButtonText = nullptr;
  Button* buyButton = nullptr;
  // The button's graphic takes this colour while the price is not covered, and its own
  // authored colour again once it is, so a player sees at a glance that it cannot be tapped.
  Color disabledButtonColor{0.5f, 0.55f, 0.55f, 1.f};

  Multicast<> BuyPressed;

  void Awake() override;
  void OnDestroy() override;

  void SetData(const Building& building, bool canBuy);

  Transform& CurrentTransform() override { return transform(); }
  void SetVisibility(float val, bool isShowing) override;
  bool IsVisibly() const { return isVisibly; }

 private:
  void OnBuyClicked();

  Graphic* ButtonGraphic() const;

  bool isVisibly = false;
  bool subscribed = false;
  Color enabledButtonColor;
  bool enabledColorKnown = false;
};

}  // namespace shelter::game
