#pragma once
// Shows one tool's model, as a child of this object, while that tool is the hero's active
// tool. The model is kept while hidden and rebuilt from the current level's template each
// time the tool is taken up again.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/hero/HeroToolTypeId.h"

namespace shelter::game {

class Hero;
class HeroToolsDataSet;
struct HeroToolInfo;

class HeroToolHolder final : public Component {
 public:
  // Editor-set.
  HeroToolTypeId toolType = HeroToolTypeId::Hand;

  void Inject(Injector& in) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  bool IsActiveHolder() const { return isActiveHolder; }
  GameObject* ToolView() const { return toolView.Get(); }

 private:
  void OnActiveToolChanged();
  void Show();
  void Hide();
  const HeroToolInfo* FindInfoWithView(int level) const;

  HeroToolsDataSet* toolsDataSet = nullptr;
  Hero* hero = nullptr;
  WeakRef<GameObject> toolView;
  bool isActiveHolder = false;
  bool subscribed = false;
};

}  // namespace shelter::game
