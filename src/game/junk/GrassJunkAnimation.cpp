/*
 * Scales the grass and leaves pivots by one shared factor, each from its own scale stored by
 * Remember.
 */
#include "game/junk/GrassJunkAnimation.h"

#include "engine/core/Transform.h"

#include <algorithm>

namespace shelter::game {

void GrassJunkAnimation::Remember() {
  if (GrassPivot) grassScale = GrassPivot->localScale();
  if (LeavesPivot) leavesScale = LeavesPivot->localScale();
}

void GrassJunkAnimation::ApplyHealth(float f) {
  // A health fraction of 0.5 is used as it is, while 0.05 is raised to 0.15.
  const float k = std::clamp(f, kMinScale, 1.f);
  if (GrassPivot) GrassPivot->SetLocalScale(grassScale * k);
  if (LeavesPivot) LeavesPivot->SetLocalScale(leavesScale * k);
}

}  // namespace shelter::game
