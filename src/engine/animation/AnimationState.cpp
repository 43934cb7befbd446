/*
 * Converts between seconds and progress through the clip, and combines the state's speed with its
 * player's at each call, so a changed player speed takes effect at once.
 */
#include "engine/animation/AnimationState.h"

#include "engine/animation/AnimationPlayer.h"

namespace shelter {

AnimationState::AnimationState(AnimationPlayer& player, std::shared_ptr<const AnimationClip> clip, std::string name)
    : player_(&player), clip_(std::move(clip)), name_(std::move(name)) {}

float AnimationState::normalizedTime() const {
  const float len = clip_->length;
  return len > 0.f ? time / len : 0.f;
}

void AnimationState::SetNormalizedTime(float t) { time = t * clip_->length; }

float AnimationState::effectiveSpeed() const { return speed * player_->speed; }

}  // namespace shelter
