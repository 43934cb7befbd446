#pragma once
// One piece of junk's health, its cleared state and its save record. Only the cleared
// state persists: a damaged junk comes back at full health.
#include "engine/audio/SoundEffect.h"
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "game/persistence/ISavable.h"
#include "game/persistence/SavedStates.h"

#include <string>
#include <string_view>

namespace shelter::game {

class Junk : public Component, public ISavable {
 public:
  using JunkState = ::shelter::game::JunkState;

  // Editor-set.
  float maxHp = 10.f;
  int junkResourceAmount = 5;
  std::string guid;
  // Played where the junk was when its last hit clears it.
  audio::SoundEffect clearedSound;

  // Raised after every Damage, whether or not the health changed.
  Multicast<> DamageRecived;

  void Awake() override;

  // Clamped to 0 ... maxHp, so a cleared junk is exactly 0 and a negative value heals.
  void Damage(float val);

  float MaxHP() const { return maxHp; }
  float HP() const { return hpSet ? hp : maxHp; }
  float healthFactor() const { return maxHp > 0.f ? HP() / maxHp : 0.f; }
  int Reward() const { return junkResourceAmount; }
  bool IsCleared() const { return HP() == 0.f; }

  std::string_view Key() const override { return guid; }
  void WriteSave(ISaveHandler& handler) override;
  void ReadSave(ISaveHandler& handler) override;

  // Authoring: a fresh random guid. Nothing calls it in play.
  void GenerateGuid();

 private:
  void SetHp(float value);
  void Clear();

  float hp = 0.f;
  // A record applied before this junk woke must not be undone by the wake-up reset.
  bool hpSet = false;
};

}  // namespace shelter::game
