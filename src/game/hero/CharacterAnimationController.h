#pragma once
// Every character clip starts through here, with a fixed-speed fade on the character's
// animation player. A clip already playing carries on undisturbed.
#include "engine/core/Component.h"

#include <memory>

namespace shelter {
class AnimationClip;
class AnimationPlayer;
class AnimationState;
}  // namespace shelter

namespace shelter::game {

class CharacterAnimationController final : public Component {
 public:
  using Clip = std::shared_ptr<const AnimationClip>;
  static constexpr float kDefaultFade = 0.25f;

  // Editor-set.
  AnimationPlayer* animationPlayer = nullptr;

  AnimationState* StartAnimationClip(const Clip& clip, float fadeTime, float speed);
  AnimationState* StartAnimationClip(const Clip& clip, int layer, float fadeTime, float speed);
  void FadeLayer(int layer, float targetWeight, float fadeDuration);
  void SetAnimationTime(float time, const Clip& clip);
  void SetAnimationTime(float time, int layer, const Clip& clip);
  void Stop();

  AnimationState* CurrentActionState() const { return currentActionState; }

 private:
  bool HasPlayer(const char* operation) const;
  void StartAtFullWeight(const Clip& clip, int layer);

  AnimationState* currentActionState = nullptr;
  // The missing player is reported once, not every frame a clip is asked for.
  mutable bool reportedMissingPlayer = false;
};

}  // namespace shelter::game
