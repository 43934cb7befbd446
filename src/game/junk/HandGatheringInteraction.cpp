/*
 * Lets the hero clear a junk by hand, damaging it on each update while the work is in process.
 * StarInteraction puts this object on the hero's behaviour stack and BreakInteraction takes it
 * off; OnStart and OnEnd switch the tool and the cleaning effect. UpdateInteraction does nothing
 * until OnStart has set isInProcess. The effect is borrowed from a particle pool and has to go
 * back to it.
 */
#include "game/junk/HandGatheringInteraction.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/particles/ParticleEffect.h"
#include "game/core/ParticlesProvider.h"
#include "game/hero/Hero.h"
#include "game/hero/HeroToolInfo.h"
#include "game/hero/MovementMechanic.h"
#include "game/junk/Junk.h"

namespace shelter::game {

void HandGatheringInteraction::Inject(Injector& in) { in.Optional(particlesProvider); }

void HandGatheringInteraction::StarInteraction(Hero& target, Junk& cleaned) {
  HeroJunkInteraction::StarInteraction(target, cleaned);
  hero = &target;
  junk = &cleaned;
  // Added last, so hero and junk are already set if the stack starts this behaviour at once.
  hero->BehaviourStack().Add(this);
}

void HandGatheringInteraction::BreakInteraction() {
  HeroJunkInteraction::BreakInteraction();
  if (!hero) {
    Log::Errorf("HandGatheringInteraction \"{}\" was broken off without being started", gameObject().path());
    return;
  }
  hero->BehaviourStack().Remove(this);
}

void HandGatheringInteraction::OnStart(Hero* target) {
  hero = target;
  isInProcess = true;
  hero->ActiveTool(tool);
  animationState = hero->SetAnimation(heroAnimation);
  ShowCleaningEffect();
}

void HandGatheringInteraction::OnEnd(Hero* target) {
  isInProcess = false;
  // The hero may be null here; the effect is still returned to the pool below.
  if (target) target->ActiveTool(std::nullopt);
  HideCleaningEffect();
}

void HandGatheringInteraction::ShowCleaningEffect() {
  if (!CleaningEffect) return;
  if (!particlesProvider) {
    Log::Errorf("HandGatheringInteraction \"{}\" has no particle pool; its cleaning effect is not shown",
                gameObject().path());
    return;
  }
  ParticleEffect* effect = particlesProvider->Pop(*CleaningEffect);
  if (!effect) return;
  if (!CleaningEffectPoint)
    Log::Warningf("HandGatheringInteraction \"{}\" has no CleaningEffectPoint; the effect shows at the interaction",
                  gameObject().path());
  const Transform& point = CleaningEffectPoint ? *CleaningEffectPoint : transform();
  // Placed before it is switched on, so it does not appear for a moment where it was last used.
  effect->transform().SetPosition(point.position());
  effect->gameObject().SetActive(true);
  activeCleaningEffect = effect;
}

void HandGatheringInteraction::HideCleaningEffect() {
  // Set only after a successful Pop, so with no effect out there is nothing to return, and a
  // second call does not push the same effect twice.
  if (!activeCleaningEffect) return;
  activeCleaningEffect->gameObject().SetActive(false);
  particlesProvider->Push(*CleaningEffect, activeCleaningEffect);
  activeCleaningEffect = nullptr;
}

void HandGatheringInteraction::UpdateInteraction() {
  if (!isInProcess || !hero || !junk) return;
  const float dps = hero->GetToolInfo(tool).DPS;
  hero->MovementMechanic().RotateTowardPoint(junk->transform().position());
  KeepWorkSound(workSound, junk->transform().position());
  // DPS is a rate per second, so the frame time makes the damage independent of the frame rate: 10
  // DPS over a 0.02 second frame deals 0.2.
  junk->Damage(dps * scene().time().deltaTime());
}

}  // namespace shelter::game
