/*
 * Passes clip requests to the animation player and remembers the state of the latest start in
 * currentActionState, so that its time can be set later without naming the clip. Without a player,
 * requests are ignored and only the first one is logged.
 */
#include "game/hero/CharacterAnimationController.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/AnimationState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace shelter::game {

bool CharacterAnimationController::HasPlayer(const char* operation) const {
  if (animationPlayer) return true;
  if (reportedMissingPlayer) return false;
  reportedMissingPlayer = true;
  Log::Errorf("CharacterAnimationController on \"{}\" has no animationPlayer; {} ignored", gameObject().path(),
              operation);
  return false;
}

AnimationState* CharacterAnimationController::StartAnimationClip(const Clip& clip, float fadeTime, float speed) {
  return StartAnimationClip(clip, 0, fadeTime, speed);
}

AnimationState* CharacterAnimationController::StartAnimationClip(const Clip& clip, int layer, float fadeTime,
                                                                 float speed) {
  // The clip is tested first, so an empty clip returns null without reporting a missing player.
  if (!clip || !HasPlayer("StartAnimationClip")) return nullptr;
  AnimationState* state = animationPlayer->CrossFade(clip, fadeTime, layer);
  currentActionState = state;
  if (state) state->speed = speed;
  return state;
}

void CharacterAnimationController::FadeLayer(int layer, float targetWeight, float fadeDuration) {
  if (!HasPlayer("FadeLayer")) return;
  animationPlayer->FadeLayer(layer, targetWeight, fadeDuration);
}

// Callers have already checked the clip and the player, as Play is reached without a test here.
// The first call sets the speed to 1; Play's result then becomes the current state.
void CharacterAnimationController::StartAtFullWeight(const Clip& clip, int layer) {
  StartAnimationClip(clip, layer, kDefaultFade, 1.f);
  currentActionState = animationPlayer->Play(clip, layer);
}

// Without a clip this moves the latest started state, whatever its layer; the overload with a
// layer asks the player for that layer's state instead.
void CharacterAnimationController::SetAnimationTime(float time, const Clip& clip) {
  if (!HasPlayer("SetAnimationTime")) return;
  if (clip) StartAtFullWeight(clip, 0);
  if (currentActionState) currentActionState->time = time;
}

void CharacterAnimationController::SetAnimationTime(float time, int layer, const Clip& clip) {
  if (!HasPlayer("SetAnimationTime")) return;
  if (clip) StartAtFullWeight(clip, layer);
  if (AnimationState* state = animationPlayer->LayerState(layer)) state->time = time;
}

void CharacterAnimationController::Stop() {
  // Forgetting the state keeps a later SetAnimationTime without a clip from touching it.
  currentActionState = nullptr;
  if (animationPlayer) animationPlayer->Stop();
}

}  // namespace shelter::game
