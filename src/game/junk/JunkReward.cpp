/*
 * Listens to its junk's damage event and pays out when that event finds no health left. The effect
 * and the sound come first and don't depend on the profile, so they play even when there is none
 * to pay into. The effect is borrowed from the particle pool by a routine that returns it after
 * its duration.
 */
#include "game/junk/JunkReward.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/particles/ParticleEffect.h"
#include "game/core/ParticlesProvider.h"
#include "game/junk/Junk.h"
#include "game/persistence/Profile.h"

namespace shelter::game {

void JunkReward::Inject(Injector& in) {
  in.Optional(junk);
  in.Optional(playerProfile);
  in.Optional(effectsProvider);
}

void JunkReward::Start() {
  if (!junk) {
    Log::Errorf("JunkReward \"{}\" has no Junk; it never pays", gameObject().path());
    return;
  }
  junk->DamageRecived.Add(this, &JunkReward::OnDamageRecived);
  subscribed = true;
}

void JunkReward::OnDestroy() {
  if (subscribed && junk) junk->DamageRecived.Remove(this, &JunkReward::OnDamageRecived);
}

void JunkReward::OnDamageRecived() {
  // The event follows each Damage call, so hits that leave some health must be filtered out here.
  if (junk->HP() > 0.f) return;
  PlayRewardEffect();
  audio::AudioSystem::Of(scene()).PlayEffect(rewardSound, transform().position());
  if (!playerProfile) {
    Log::Errorf("JunkReward \"{}\" has no Profile to pay into", gameObject().path());
    return;
  }
  playerProfile->AddResources(RewardAmount);
}

void JunkReward::PlayRewardEffect() {
  if (!rewardEffect) {
    Log::Warningf("JunkReward \"{}\" has no rewardEffect", gameObject().path());
    return;
  }
  if (!effectsProvider) {
    Log::Errorf("JunkReward \"{}\" has no particle pool; the reward effect is not shown", gameObject().path());
    return;
  }
  effectsProvider->StartRoutine(RewardEffectRoutine(effectsProvider, rewardEffect, transform().position()));
}

// Static, with its arguments held by value, so it touches no member of this component after the
// wait, by which time the component may be gone.
Routine JunkReward::RewardEffectRoutine(ParticlesProvider* provider, const Prefab* effect, glm::vec3 position) {
  ParticleEffect* instance = provider->Pop(*effect);
  // The pool had nothing to give, so there is nothing to show or return.
  if (!instance) co_return;
  instance->transform().SetPosition(position);
  instance->gameObject().SetActive(true);
  co_await WaitForSeconds(instance->duration);
  instance->gameObject().SetActive(false);
  provider->Push(*effect, instance);
}

}  // namespace shelter::game
