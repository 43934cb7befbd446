/*
 * Switches a list of targets on once a zone is clean, either straight from Start or later through
 * the zone's BecameClean event, with Show doing the work in both cases. The weak reference to the
 * zone lets OnDestroy unsubscribe only while that zone still exists.
 */
#include "game/junk/AutoGrownProp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/junk/JunkZone.h"

namespace shelter::game {

void AutoGrownProp::Start() {
  if (!junkZone) {
    Log::Errorf("AutoGrownProp \"{}\" has no junkZone; its targets stay as authored", gameObject().path());
    return;
  }
  if (junkZone->IsClean()) {
    Show(true);
  } else {
    for (Transform* target : targets)
      if (target) target->gameObject().SetActive(false);
  }
  junkZone->BecameClean.Add(this, &AutoGrownProp::OnZoneBecameClean);
  subscribedZone.Reset(junkZone);
}

void AutoGrownProp::OnDestroy() {
  if (JunkZone* zone = subscribedZone.Get()) zone->BecameClean.Remove(this, &AutoGrownProp::OnZoneBecameClean);
}

void AutoGrownProp::Show(bool instant) {
  for (Transform* target : targets) {
    if (!target) continue;
    // Read before the scale is zeroed below, because the growth takes its end value from here.
    const glm::vec3 authored = target->localScale();
    target->SetLocalScale(glm::vec3(0.f));
    target->gameObject().SetActive(true);
    if (instant) {
      // A zero-length growth: the target is at its scale in this very frame.
      target->SetLocalScale(authored);
    } else {
      tween::Scale(*target, authored, duration);
    }
  }
}

}  // namespace shelter::game
