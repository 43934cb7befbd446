#pragma once
// Cleans a junk with one tool while the hero plays a working clip: one hit per cycle of
// the clip at its hit point (the default), each with its hit sound, or continuous damage
// with its work sound kept going. While it runs it is the hero's exclusive behaviour,
// above free roaming.
#include "engine/audio/SoundEffect.h"
#include "game/core/ISingleBehaviour.h"
#include "game/junk/HeroJunkInteraction.h"

#include <memory>

namespace shelter {
class AnimationClip;
class AnimationState;
}  // namespace shelter

namespace shelter::game {

class SimpleHeroJunkInteraction final : public HeroJunkInteraction, public ISingleBehaviour<Hero*> {
 public:
  // Editor-set.
  HeroToolTypeId tool = HeroToolTypeId::Hand;
  std::shared_ptr<const AnimationClip> heroAnimation;
  bool discreteDamageApplying = true;
  // Fraction of one clip cycle (0 ... 1) at which a hit lands.
  float discreteDamageNomalizedTime = 0.5f;
  // Played at the junk at each hit point (discrete damage).
  audio::SoundEffect hitSound;
  // Played at the junk over and over while continuous damage goes on.
  audio::SoundEffect workSound;

  HeroToolTypeId RequiredTool() const override { return tool; }
  void StarInteraction(Hero& hero, Junk& junk) override;
  void BreakInteraction() override;

  void OnStart(Hero* target) override;
  void OnEnd(Hero* target) override;

  void UpdateInteraction() override;

  bool IsInProcess() const { return isInProcess; }

 private:
  void ApplyDiscreteDamage(float dps);
  // Seconds one full play of the clip takes at the state's current speed; 0 when it
  // never completes (no length or standing still).
  float CycleDuration() const;

  bool isInProcess = false;
  Hero* hero = nullptr;
  Junk* junk = nullptr;
  bool waitDamageAnimationTime = false;
  AnimationState* animationState = nullptr;
};

}  // namespace shelter::game
