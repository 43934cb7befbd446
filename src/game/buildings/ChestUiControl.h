#pragma once
// A chest's collect control: the reward with its resource's icon and the collect button.
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "game/hud/IUIWorldControl.h"

#include <string>

namespace shelter {
class Button;
class Label;
}  // namespace shelter

namespace shelter::game {

class NiceUIWorldControlPanel;

class ChestUiControl final : public Component, public IUIWorldControl {
 public:
  // Editor-set.
  Button* collectButton = nullptr;
  // {0}: the reward count; {1}: the resource type, usable as its inline sprite index.
  std::string rewardLabelFormat = "{0}";
  Label* rewardLabel = nullptr;
  NiceUIWorldControlPanel* panelAnimation = nullptr;

  Multicast<> OnCollectPressed;

  void Awake() override;
  void OnDestroy() override;

  void UpdateLabels(int rewardType, int rewardCount);
  int RewardType() const { return rewardType; }

  Transform& CurrentTransform() override { return transform(); }
  void SetVisibility(float val, bool isShowing) override;

 private:
  void OnCollectClicked() { OnCollectPressed.Invoke(); }

  int rewardType = 0;
  bool subscribed = false;
};

}  // namespace shelter::game
