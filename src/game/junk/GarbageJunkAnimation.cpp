/*
 * Scales the pivot by the clamped health fraction, each time from the scale stored by Remember
 * rather than the current one, so repeated hits do not compound.
 */
#include "game/junk/GarbageJunkAnimation.h"

#include "engine/core/Transform.h"

#include <algorithm>

namespace shelter::game {

void GarbageJunkAnimation::Remember() {
  if (GarbagePivot) garbageScale = GarbagePivot->localScale();
}

void GarbageJunkAnimation::ApplyHealth(float f) {
  if (GarbagePivot) GarbagePivot->SetLocalScale(garbageScale * std::clamp(f, kMinScale, 1.f));
}

}  // namespace shelter::game
