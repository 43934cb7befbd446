#pragma once
// Cleans a junk by hand: continuous damage at the tool's damage per second, with a pooled
// cleaning effect shown at a set point and a work sound kept going while it runs.
#include "engine/audio/SoundEffect.h"
#include "game/core/ISingleBehaviour.h"
#include "game/junk/HeroJunkInteraction.h"

#include <memory>

namespace shelter {
class AnimationClip;
class AnimationState;
class ParticleEffect;
class Prefab;
class Transform;
}  // namespace shelter

namespace shelter::game {

class ParticlesProvider;

class HandGatheringInteraction final : public HeroJunkInteraction, public ISingleBehaviour<Hero*> {
 public:
  // Editor-set.
  HeroToolTypeId tool = HeroToolTypeId::Hand;
  std::shared_ptr<const AnimationClip> heroAnimation;
  // May be empty: no effect.
  const Prefab* CleaningEffect = nullptr;
  Transform* CleaningEffectPoint = nullptr;
  // Played at the junk over and over while the hand works.
  audio::SoundEffect workSound;

  void Inject(Injector& in) override;

  HeroToolTypeId RequiredTool() const override { return tool; }
  void StarInteraction(Hero& hero, Junk& junk) override;
  void BreakInteraction() override;

  void OnStart(Hero* target) override;
  void OnEnd(Hero* target) override;

  void UpdateInteraction() override;

  bool IsInProcess() const { return isInProcess; }
  ParticleEffect* ActiveCleaningEffect() const { return activeCleaningEffect; }

 private:
  void ShowCleaningEffect();
  void HideCleaningEffect();

  ParticlesProvider* particlesProvider = nullptr;
  bool isInProcess = false;
  Hero* hero = nullptr;
  Junk* junk = nullptr;
  AnimationState* animationState = nullptr;
  ParticleEffect* activeCleaningEffect = nullptr;
};

}  // namespace shelter::game
