#pragma once
// Offers the junk's tools panel through the world-interaction activator on the same
// object while the junk has health and the hero holds none of the tools that clean it.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/hud/IUIInteractiveObject.h"
#include "game/hero/HeroToolTypeId.h"

#include <vector>

namespace shelter {
class Prefab;
}

namespace shelter::game {

class Hero;
class InteractiveJunk;
class Junk;
class JunkToolsInfoView;

class JunkToolsInfo final : public Component, public IUIInteractiveObject {
 public:
  // Editor-set.
  Junk* junk = nullptr;
  InteractiveJunk* interactiveJunk = nullptr;
  // A template whose root carries a JunkToolsInfoView.
  const Prefab* viewPrefab = nullptr;

  void Inject(Injector& in) override;
  void Start() override;

  bool IsAvailable() override;
  IUIWorldControl* GetUIWorldControl() override;
  void DisposeUIWorldControl() override;
  bool IsReachably() const { return true; }

  JunkToolsInfoView* View() const { return view.Get(); }
  const std::vector<HeroToolTypeId>& Tools() const { return tools; }

 private:
  JunkToolsInfoView* EnsureView();

  Hero* hero = nullptr;
  WeakRef<JunkToolsInfoView> view;
  std::vector<HeroToolTypeId> tools;
  // Reused for each showing, so a panel shown again allocates nothing.
  std::vector<HeroToolTypeId> shownTools;
};

}  // namespace shelter::game
