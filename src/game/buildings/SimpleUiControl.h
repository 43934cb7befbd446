#pragma once
// A world control with nothing but its look: fades its own group and its panel.
#include "engine/core/Component.h"
#include "game/hud/IUIWorldControl.h"

namespace shelter::game {

class NiceUIWorldControlPanel;

class SimpleUiControl final : public Component, public IUIWorldControl {
 public:
  // Editor-set.
  NiceUIWorldControlPanel* panelAnimation = nullptr;

  Transform& CurrentTransform() override { return transform(); }
  void SetVisibility(float val, bool isShowing) override;
};

}  // namespace shelter::game
