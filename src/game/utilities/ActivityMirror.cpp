#include "game/utilities/ActivityMirror.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace shelter::game {

void ActivityMirror::Start() {
  if (!source || !target) Log::Errorf("ActivityMirror \"{}\" needs a source and a target", gameObject().path());
  Follow();
}

void ActivityMirror::LateUpdate() { Follow(); }

void ActivityMirror::Follow() {
  if (!source || !target) return;
  const bool on = source->activeInHierarchy();
  if (target->activeSelf() != on) target->SetActive(on);
}

}  // namespace shelter::game
