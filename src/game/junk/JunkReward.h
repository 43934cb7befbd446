#pragma once
// Pays the player when its junk is cleared, in the frame of the last hit, and plays a
// one-shot reward effect and the sound of the resources arriving at its own position.
#include "engine/audio/SoundEffect.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/persistence/InventoryItem.h"

#include <glm/vec3.hpp>

namespace shelter {
class Prefab;
}

namespace shelter::game {

class Junk;
class ParticlesProvider;
class Profile;

class JunkReward final : public Component {
 public:
  // Editor-set.
  InventoryItem RewardAmount;
  const Prefab* rewardEffect = nullptr;
  audio::SoundEffect rewardSound;

  void Inject(Injector& in) override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnDamageRecived();
  void PlayRewardEffect();
  // Hosted by the particle provider: the junk's object goes off right after the last hit,
  // and a routine hosted there would stop with it.
  static Routine RewardEffectRoutine(ParticlesProvider* provider, const Prefab* effect, glm::vec3 position);

  Junk* junk = nullptr;
  Profile* playerProfile = nullptr;
  ParticlesProvider* effectsProvider = nullptr;
  bool subscribed = false;
};

}  // namespace shelter::game
