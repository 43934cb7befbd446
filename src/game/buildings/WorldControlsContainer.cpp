#include "game/buildings/WorldControlsContainer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/buildings/UIInteractiveObjectActivator.h"

#include <algorithm>
#include <exception>

namespace shelter::game {

void WorldControlsContainer::Awake() {
  if (!CurrentRectTranform())
    Log::Errorf("WorldControlsContainer \"{}\" has no RectTransform; world controls are not placed",
                gameObject().path());
}

RectTransform* WorldControlsContainer::CurrentRectTranform() const { return GetComponent<RectTransform>(); }

void WorldControlPlacement::Add(UIInteractiveObjectActivator& activator) { activators_.push_back(&activator); }

void WorldControlPlacement::Remove(UIInteractiveObjectActivator& activator) {
  const auto it = std::find(activators_.begin(), activators_.end(), &activator);
  if (it != activators_.end()) activators_.erase(it);
}

void WorldControlPlacement::AfterLateUpdate() {
  // Index loop: placing a control never adds or removes one, but stay safe if it does.
  // A failing placement is logged like a failing frame hook, and the others go on.
  for (std::size_t i = 0; i < activators_.size(); ++i) {
    try {
      activators_[i]->PlaceControl();
    } catch (const std::exception& e) {
      Log::Exception(e);
    }
  }
}

}  // namespace shelter::game
