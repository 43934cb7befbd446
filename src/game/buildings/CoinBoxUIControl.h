#pragma once
// A world control with one button that raises GrabedCoins. Nothing in the shelter creates
// one yet; it is there for the level designers.
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "game/hud/IUIWorldControl.h"

namespace shelter {
class Button;
}

namespace shelter::game {

class CoinBoxUIControl final : public Component, public IUIWorldControl {
 public:
  // Editor-set.
  Button* button = nullptr;

  Multicast<> GrabedCoins;

  void Awake() override;
  void OnDestroy() override;

  Transform& CurrentTransform() override { return transform(); }
  // Fades the UI group on this object; without one there is nothing to fade.
  void SetVisibility(float val, bool isShowing) override;

 private:
  void OnClicked() { GrabedCoins.Invoke(); }
  bool subscribed = false;
};

}  // namespace shelter::game
