/*
 * Makes a control from the template on demand and keeps only a weak reference to it, so a control
 * destroyed elsewhere simply leads to a new copy on the next request.
 */
#include "game/buildings/InteractiveObjectPlaceholder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/buildings/SimpleUiControl.h"

namespace shelter::game {

IUIWorldControl* InteractiveObjectPlaceholder::GetUIWorldControl() {
  if (SimpleUiControl* live = uiControl.Get()) return live;
  if (!uiControlPrefab) {
    Log::Errorf("InteractiveObjectPlaceholder \"{}\" has no uiControlPrefab", gameObject().path());
    return nullptr;
  }
  GameObject& copy = scene().Instantiate(*uiControlPrefab);
  auto* control = copy.GetComponent<SimpleUiControl>();
  if (!control) {
    Log::Errorf("InteractiveObjectPlaceholder \"{}\": template \"{}\" has no SimpleUiControl at its root",
                gameObject().path(), uiControlPrefab->name());
    scene().Destroy(copy);
    return nullptr;
  }
  uiControl.Reset(control);
  return control;
}

void InteractiveObjectPlaceholder::DisposeUIWorldControl() {
  SimpleUiControl* live = uiControl.Get();
  // Forgotten before it is destroyed, so the next request does not return the copy being removed.
  uiControl.Reset();
  if (live) scene().Destroy(live->gameObject());
}

}  // namespace shelter::game
