#include "game/junk/SingleJunkZone.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/junk/Junk.h"

namespace shelter::game {

void SingleJunkZone::Awake() { Init(); }

void SingleJunkZone::Init() {
  if (inited) return;
  inited = true;
  junk = GetComponent<game::Junk>();
  if (!junk) {
    Log::Errorf("SingleJunkZone \"{}\" has no Junk on its object; it never becomes clean", gameObject().path());
    return;
  }
  junk->DamageRecived.Add(this, &SingleJunkZone::OnDamageRecived);
}

void SingleJunkZone::OnDestroy() {
  // The junk sits on the same object, so it is still there while this zone goes.
  if (junk) junk->DamageRecived.Remove(this, &SingleJunkZone::OnDamageRecived);
}

void SingleJunkZone::OnDamageRecived() {
  if (junk->HP() == 0.f) MarkAsClean();
}

bool SingleJunkZone::CheckClean() {
  Init();
  return junk && junk->HP() == 0.f;
}

}  // namespace shelter::game
