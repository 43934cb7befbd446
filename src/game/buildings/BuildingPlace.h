#pragma once
// A place that offers a free choice among several buildings. The choice is not saved: a
// building chosen in an earlier run still stands (its own record), but the place offers
// its choice again at every start. Choosing sounds like a purchase.
#include "engine/audio/SoundEffect.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/hud/IUIInteractiveObject.h"

#include <vector>

namespace shelter {
class Prefab;
}

namespace shelter::game {

class Building;
class SelectBuildingUIControl;

class BuildingPlace final : public Component, public IUIInteractiveObject {
 public:
  // Editor-set: the choices, in display order, and the control's template.
  std::vector<Building*> buildings;
  const Prefab* controlPrefab = nullptr;
  // Played at the place when a choice is built.
  audio::SoundEffect purchaseSound;

  void OnDestroy() override;

  IUIWorldControl* GetUIWorldControl() override;
  // Deactivates the control; the same one comes back on the next approach.
  void DisposeUIWorldControl() override;
  bool IsAvailable() override { return builtBuildingIndex == -1; }

  int BuiltBuildingIndex() const { return builtBuildingIndex; }
  SelectBuildingUIControl* Control() const { return control.Get(); }
  // What a tap on a choice does: remembers it and builds it. Nothing is paid.
  void Choose(Building* building);

 private:
  WeakRef<SelectBuildingUIControl> control;
  int builtBuildingIndex = -1;
};

}  // namespace shelter::game
