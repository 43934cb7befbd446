/*
 * Listens for its target's Built event and answers with a growing animation, sounds and a burst
 * from the particle pool. Start subscribes, OnBuilt checks the clock and the pool, and Play then
 * runs as a routine on the provider. Because that routine can outlast both the effect and the
 * building, it gets its settings as arguments and reaches the two objects through weak references,
 * testing them again after each wait.
 */
#include "game/buildings/BuildingEffect.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/tween/Tweens.h"
#include "game/buildings/Building.h"
#include "game/core/ParticlesProvider.h"

namespace shelter::game {

void BuildingEffect::Inject(Injector& in) { in.Optional(effectProvider); }

void BuildingEffect::Start() {
  if (!target) {
    Log::Errorf("BuildingEffect \"{}\" has no target; it never plays", gameObject().path());
    return;
  }
  target->Built.Add(this, &BuildingEffect::OnBuilt);
  subscribed = true;
}

// The flag records that Start really subscribed; without a target there is nothing to remove.
void BuildingEffect::OnDestroy() {
  if (subscribed && target) target->Built.Remove(this, &BuildingEffect::OnBuilt);
  subscribed = false;
}

void BuildingEffect::OnBuilt() {
  // The comparison is strict: a building raised at exactly kSilentUntil is still silent.
  if (!(scene().time().time() > kSilentUntil)) return;
  if (!effectProvider) {
    Log::Errorf("BuildingEffect \"{}\" has no particle pool; the build effect does not play", gameObject().path());
    return;
  }
  effectProvider->StartRoutine(Play(effectProvider, WeakRef<BuildingEffect>(this), WeakRef<Building>(target), Animate,
                                    effect, effectOffset, transform().position(), effectScale, bounceSound));
}

Routine BuildingEffect::Play(ParticlesProvider* provider, WeakRef<BuildingEffect> self, WeakRef<Building> building,
                             bool animate, const Prefab* effect, glm::vec3 offset, glm::vec3 position,
                             glm::vec3 scale, audio::SoundEffect bounce) {
  if (animate && building) {
    Transform& grown = building->transform();
    audio::AudioSystem& audio = audio::AudioSystem::Of(provider->scene());
    // The full scale has to be read before the next line zeroes it, since all three steps are
    // fractions of it.
    const glm::vec3 full = grown.localScale();
    grown.SetLocalScale(glm::vec3(0.f));
    tween::ShakeRotation(grown, kGrowDuration, glm::vec3(kShakeStrength), kShakeVibrato, kShakeRandomness, false);
    tween::Scale(grown, full * 0.33f, kStepDuration).SetEase(Ease::OutBounce);
    // The steps start at 0, 1.5 and 3 seconds and last 0.25 each, so the last one is still
    // bouncing until 3.25, when the burst has already begun.
    tween::Scale(grown, full * 0.66f, kStepDuration).SetDelay(kGrowDuration / 2.f).SetEase(Ease::OutBounce);
    tween::Scale(grown, full, kStepDuration).SetDelay(kGrowDuration).SetEase(Ease::OutBounce);
    // One bounce sound as each step starts: now, halfway and at the end (measured from the
    // start, so the burst comes when it would without the halfway stop).
    const float begun = provider->scene().time().time();
    audio.PlayEffect(bounce, grown.position());
    co_await WaitForSeconds(kGrowDuration / 2.f);
    if (building) audio.PlayEffect(bounce, building->transform().position());
    // Waits for what is left of the three seconds, not another fixed half: if the first wait ended
    // at 1.52, this one lasts 1.48, and a late frame does not add up.
    co_await WaitForSeconds(begun + kGrowDuration - provider->scene().time().time());
    if (building) audio.PlayEffect(bounce, building->transform().position());
  }
  if (!effect) co_return;
  ParticleEffect* instance = provider->Pop(*effect);
  if (!instance) co_return;
  if (const BuildingEffect* alive = self.Get()) position = alive->transform().position();
  instance->transform().SetPosition(position + offset);
  instance->transform().SetLocalScale(scale);
  instance->gameObject().SetActive(true);
  // The emission only: particles still in the air when it ends go back with the instance.
  co_await WaitForSeconds(instance->duration);
  // Switched off before it goes back to the pool under the same prefab it was popped with.
  instance->gameObject().SetActive(false);
  provider->Push(*effect, instance);
}

}  // namespace shelter::game
