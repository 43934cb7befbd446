/*
 * Creates its choice control on first request, then reuses it: disposing only deactivates it, and
 * destruction takes it down with the place. A tap travels from the control's UserSelectedBuilding
 * event to Choose, which records the index and builds.
 */
#include "game/buildings/BuildingPlace.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "game/buildings/Building.h"
#include "game/buildings/SelectBuildingUIControl.h"

#include <algorithm>

namespace shelter::game {

IUIWorldControl* BuildingPlace::GetUIWorldControl() {
  if (!control) {
    if (!controlPrefab) {
      Log::Errorf("BuildingPlace \"{}\" has no controlPrefab", gameObject().path());
      return nullptr;
    }
    GameObject& copy = scene().Instantiate(*controlPrefab);
    auto* made = copy.GetComponent<SelectBuildingUIControl>();
    if (!made) {
      Log::Errorf("BuildingPlace \"{}\": template \"{}\" has no SelectBuildingUIControl at its root",
                  gameObject().path(), controlPrefab->name());
      scene().Destroy(copy);
      return nullptr;
    }
    // The control is kept only after it has its choices and its callback, so a failed attempt
    // leaves the reference empty and the next request tries again.
    made->Init(buildings);
    made->UserSelectedBuilding.Add(this, &BuildingPlace::Choose);
    control.Reset(made);
  }
  control->gameObject().SetActive(true);
  return control.Get();
}

void BuildingPlace::OnDestroy() {
  // The control calls back into this place: it goes with it.
  SelectBuildingUIControl* live = control.Get();
  if (!live) return;
  live->UserSelectedBuilding.Remove(this, &BuildingPlace::Choose);
  control.Reset();
  scene().Destroy(live->gameObject());
}

void BuildingPlace::DisposeUIWorldControl() {
  if (SelectBuildingUIControl* live = control.Get()) live->gameObject().SetActive(false);
}

// Null is refused even if the list holds a null slot. Choosing the third building stores index 2,
// and from then on IsAvailable returns false.
void BuildingPlace::Choose(Building* building) {
  const auto it = std::find(buildings.begin(), buildings.end(), building);
  if (!building || it == buildings.end()) return;
  builtBuildingIndex = static_cast<int>(it - buildings.begin());
  building->Build();
  audio::AudioSystem::Of(scene()).PlayEffect(purchaseSound, transform().position());
}

}  // namespace shelter::game
