/*
 * Keeps a junk's health and turns its loss into the cleared state. Damage stores the new health,
 * tells the listeners, then clears the junk at zero; loading a record sets the health without
 * raising the event, so its listeners don't react to a load.
 */
#include "game/junk/Junk.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/persistence/ISaveHandler.h"
#include "game/services/HapticFeedbackService.h"

#include <algorithm>
#include <cmath>

namespace shelter::game {

void Junk::Awake() {
  if (maxHp < 0.f || !std::isfinite(maxHp)) {
    Log::Errorf("Junk \"{}\" has maxHp {}; it is treated as 0", gameObject().path(), maxHp);
    maxHp = 0.f;
  }
  if (!hpSet) SetHp(maxHp);
}

void Junk::SetHp(float value) {
  hp = value;
  hpSet = true;
}

void Junk::Damage(float val) {
  if (std::isnan(val)) {
    Log::Errorf("Junk \"{}\" was damaged by NaN; taken as 0", gameObject().path());
    val = 0.f;
  }
  // With 3 of 10 left, damage of 5 gives -2 and is held at 0, while -20 gives 23 and is held at
  // 10.
  SetHp(std::clamp(HP() - val, 0.f, std::max(maxHp, 0.f)));
  DamageRecived.Invoke();
  // Listeners ran while the object was still on; only now does the junk disappear.
  if (hp == 0.f) Clear();
}

void Junk::Clear() {
  audio::AudioSystem::Of(scene()).PlayEffect(clearedSound, transform().position());
  gameObject().SetActive(false);
  HapticFeedbackService::DoHaptic(HapticKind::LightImpact);
}

void Junk::WriteSave(ISaveHandler& handler) { handler.AddData(guid, JunkState{IsCleared()}); }

void Junk::ReadSave(ISaveHandler& handler) {
  handler.TryGetData<JunkState>(guid, [this](const JunkState& state) {
    // The record holds no amount, so a junk that isn't cleared gets its full maxHp.
    SetHp(state.IsCleared ? 0.f : maxHp);
    gameObject().SetActive(hp != 0.f);
  });
}

void Junk::GenerateGuid() { guid = Random::Global().GuidText(); }

}  // namespace shelter::game
