#pragma once
// The junk's tools panel: one icon per tool, lit for the tools that clean the junk. It
// fades and scales through the NiceUIWorldControlPanel on its object.
#include "engine/core/Component.h"
#include "game/hud/IUIWorldControl.h"
#include "game/hero/HeroToolTypeId.h"

#include <span>
#include <vector>

namespace shelter::game {

class NiceUIWorldControlPanel;

class JunkToolsInfoView final : public Component, public IUIWorldControl {
 public:
  struct ToolIcon {
    GameObject* icon = nullptr;
    HeroToolTypeId tool = HeroToolTypeId::Hand;
  };

  // Editor-set.
  std::vector<ToolIcon> toolIcons;

  void Awake() override;

  Transform& CurrentTransform() override { return transform(); }
  // Each icon is on exactly when `tools` holds its tool.
  void SetData(std::span<const HeroToolTypeId> tools);
  void SetVisibility(float val, bool isShowing) override;

 private:
  NiceUIWorldControlPanel* panel = nullptr;
};

}  // namespace shelter::game
