/*
 * Builds one button per building by instantiating a template beside the prototype, then hides the
 * prototype. Each button's Selected is bound to its own building and comes out as
 * UserSelectedBuilding. Fading is passed on to the panel on the same object.
 */
#include "game/buildings/SelectBuildingUIControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "game/buildings/Building.h"
#include "game/hud/NiceUIWorldControlPanel.h"
#include "game/buildings/SelectBuildingButton.h"

namespace shelter::game {

void SelectBuildingUIControl::Init(std::span<Building* const> buildings) {
  if (!buttonPrototype) {
    Log::Errorf("SelectBuildingUIControl \"{}\" has no buttonPrototype; nothing can be chosen", gameObject().path());
    return;
  }
  if (!buttonPrefab) {
    Log::Errorf("SelectBuildingUIControl \"{}\" has no buttonPrefab; nothing can be chosen", gameObject().path());
    return;
  }
  GameObject& prototype = buttonPrototype->gameObject();
  GameObject* row = prototype.parent();
  const Transform& pattern = prototype.transform();
  for (Building* building : buildings) {
    // Null entries get no button, so positions in Buttons() can differ from those in the list:
    // with {A, null, B}, B's button is at 1.
    if (!building) continue;
    // The row's last child, so the copies follow the row's layout in list order.
    GameObject& copy = scene().Instantiate(*buttonPrefab, row);
    // Named after its building, so each copy has a path of its own for scripts to tap.
    copy.SetName(building->gameObject().name());
    // Local values can be copied as they are because copy and prototype share one parent.
    copy.transform().SetLocalPosition(pattern.localPosition());
    copy.transform().SetLocalRotation(pattern.localRotation());
    copy.transform().SetLocalScale(pattern.localScale());
    auto* button = copy.GetComponent<SelectBuildingButton>();
    if (!button) {
      Log::Errorf("SelectBuildingUIControl \"{}\": template \"{}\" has no SelectBuildingButton at its root",
                  gameObject().path(), buttonPrefab->name());
      scene().Destroy(copy);
      // Stops instead of continuing, since the same template would fail for the remaining
      // buildings too.
      break;
    }
    button->Init(*building);
    // The size is read before push_back, so the tags run 0, 1, 2 and give each subscription its
    // own key.
    button->Selected.Add(CallbackKey::Tag(this, buttons.size()), [this, building] { UserSelectedBuilding.Invoke(building); });
    buttons.push_back(button);
  }
  prototype.SetActive(false);
}

void SelectBuildingUIControl::SetVisibility(float val, bool isShowing) {
  // Looked up on first use and then cached.
  if (!panel) panel = GetComponent<NiceUIWorldControlPanel>();
  if (panel) panel->SetVisibility(val, isShowing);
}

}  // namespace shelter::game
