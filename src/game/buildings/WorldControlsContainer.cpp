#include "game/buildings/WorldControlsContainer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

namespace shelter::game {

void WorldControlsContainer::Awake() {
  if (!CurrentRectTranform())
    Log::Errorf("WorldControlsContainer \"{}\" has no RectTransform; world controls are not placed",
                gameObject().path());
}

RectTransform* WorldControlsContainer::CurrentRectTranform() const { return GetComponent<RectTransform>(); }

}  // namespace shelter::game
