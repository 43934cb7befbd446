/*
 * Start and LateUpdate share one step that works the wanted state out anew from the sources, so no
 * remembered state can go stale.
 */
#include "game/utilities/ActivityMirror.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace shelter::game {

void ActivityMirror::Start() {
  if (sources.empty() || !target) Log::Errorf("ActivityMirror \"{}\" needs sources and a target", gameObject().path());
  Follow();
}

void ActivityMirror::LateUpdate() { Follow(); }

bool ActivityMirror::AnySourceActive() const {
  for (const GameObject* source : sources)
    if (source && source->activeInHierarchy()) return true;
  return false;
}

void ActivityMirror::Follow() {
  if (!target) return;
  const bool on = AnySourceActive();
  // Compares the target's own flag, since an inactive parent must not cause repeated calls.
  if (target->activeSelf() != on) target->SetActive(on);
}

}  // namespace shelter::game
