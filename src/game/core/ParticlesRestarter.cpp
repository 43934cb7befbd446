/*
 * Clears and replays the listed effects when enabled; null entries are skipped, and Fill replaces
 * the list with what it finds in the hierarchy.
 */
#include "game/core/ParticlesRestarter.h"

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleEffect.h"

namespace shelter::game {

void ParticlesRestarter::OnEnable() {
  for (ParticleEffect* effect : targets) {
    if (!effect) continue;
    effect->Clear();
    effect->Play();
  }
}

void ParticlesRestarter::Fill() {
  targets.clear();
  gameObject().GetComponentsInChildren(targets, false);
}

}  // namespace shelter::game
