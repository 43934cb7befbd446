/*
 * Fills its label once, at start, with the name of the type counted by a ResourceLabel found
 * through the parents; a type without a name leaves the text empty.
 */
#include "game/hud/ResourceNameLabel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "game/hud/ResourceLabel.h"
#include "game/hud/ResourceNames.h"

namespace shelter::game {

void ResourceNameLabel::Start() {
  const ResourceLabel* counted = gameObject().GetComponentInParent<ResourceLabel>();
  if (!label || !counted) {
    Log::Errorf("ResourceNameLabel \"{}\" needs a label and a ResourceLabel above it", gameObject().path());
    return;
  }
  label->text = ResourceNames::Name(counted->ItemType);
}

}  // namespace shelter::game
