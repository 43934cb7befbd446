#pragma once
// An owner that only shows a static control: a fresh copy of its template on every
// approach, destroyed when handed back.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/buildings/IUIInteractiveObject.h"

namespace shelter {
class Prefab;
}

namespace shelter::game {

class SimpleUiControl;

class InteractiveObjectPlaceholder final : public Component, public IUIInteractiveObject {
 public:
  // Editor-set: a template whose root carries a SimpleUiControl.
  const Prefab* uiControlPrefab = nullptr;

  IUIWorldControl* GetUIWorldControl() override;
  void DisposeUIWorldControl() override;
  bool IsAvailable() override { return true; }
  // The control is a plain copy of the template with none of the owner's data in it, so
  // there is nothing to refresh.
  void UpdateUIControlData() {}

  SimpleUiControl* UiControl() const { return uiControl.Get(); }

 private:
  WeakRef<SimpleUiControl> uiControl;
};

}  // namespace shelter::game
