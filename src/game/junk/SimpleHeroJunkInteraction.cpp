/*
 * Joins the hero's behaviour stack when the interaction starts and leaves it when the interaction
 * is broken off. OnStart and OnEnd bracket the work: they switch the tool and the in-process flag,
 * without which UpdateInteraction does nothing. Each update turns the hero toward the junk, then
 * deals either a timed hit or a frame's share of damage.
 */
#include "game/junk/SimpleHeroJunkInteraction.h"

#include "engine/animation/AnimationState.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/hero/Hero.h"
#include "game/hero/HeroToolInfo.h"
#include "game/junk/Junk.h"

#include <cmath>

namespace shelter::game {

void SimpleHeroJunkInteraction::StarInteraction(Hero& target, Junk& cleaned) {
  HeroJunkInteraction::StarInteraction(target, cleaned);
  hero = &target;
  junk = &cleaned;
  hero->BehaviourStack().Add(this);
}

void SimpleHeroJunkInteraction::BreakInteraction() {
  HeroJunkInteraction::BreakInteraction();
  if (!hero) {
    Log::Errorf("SimpleHeroJunkInteraction \"{}\" was broken off without being started", gameObject().path());
    return;
  }
  hero->BehaviourStack().Remove(this);
}

void SimpleHeroJunkInteraction::OnStart(Hero* target) {
  hero = target;
  isInProcess = true;
  hero->ActiveTool(tool);
  animationState = hero->SetAnimation(heroAnimation);
  // Armed from the start, so a clip already past its hit point can hit on the first update.
  waitDamageAnimationTime = true;
  if (discreteDamageApplying && !animationState)
    Log::Errorf("SimpleHeroJunkInteraction \"{}\" has no playing clip; its hits never land", gameObject().path());
}

void SimpleHeroJunkInteraction::OnEnd(Hero* target) {
  isInProcess = false;
  if (target) target->ActiveTool(std::nullopt);
}

void SimpleHeroJunkInteraction::UpdateInteraction() {
  if (!isInProcess || !hero || !junk) return;
  const float dps = hero->GetToolInfo(tool).DPS;
  hero->RotateTowardPoint(junk->transform().position());
  if (discreteDamageApplying) {
    ApplyDiscreteDamage(dps);
    return;
  }
  KeepWorkSound(workSound, junk->transform().position());
  junk->Damage(dps * scene().time().deltaTime());
}

// Dereferences the state, so the caller must check it first. The sign of the speed is dropped
// because playing backwards takes just as long: a 2 s clip at speed -0.5 gives 4 s.
float SimpleHeroJunkInteraction::CycleDuration() const {
  const float speed = std::abs(animationState->effectiveSpeed());
  if (speed == 0.f) return 0.f;
  return animationState->length() / speed;
}

// Time below the hit point arms the hit; time past it fires once and disarms. With the point at
// 0.5, updates at 0.4, 0.6, 0.9, 1.1 and 1.6 hit at 0.6 and 1.6.
void SimpleHeroJunkInteraction::ApplyDiscreteDamage(float dps) {
  if (!animationState) return;
  // fmod keeps the sign, so a clip played backwards sits below the hit point and arms.
  const float t = std::fmod(animationState->normalizedTime(), 1.f);
  if (t < discreteDamageNomalizedTime) waitDamageAnimationTime = true;
  if (!(t > discreteDamageNomalizedTime) || !waitDamageAnimationTime) return;
  const float cycle = CycleDuration();
  // Returns with the hit still armed, so it can land once the clip moves again.
  if (cycle <= 0.f) return;
  waitDamageAnimationTime = false;
  // Before the damage: the last hit switches the junk off.
  audio::AudioSystem::Of(scene()).PlayEffect(hitSound, junk->transform().position());
  // One hit carries a whole cycle's damage: 10 DPS and a 1.5 s cycle give 15.
  junk->Damage(dps * cycle);
}

}  // namespace shelter::game
