/*
 * Alternates rest and walk: Rest picks the time of the next walk, Update starts it once that time
 * has passed, and the walk's completion calls Rest again. The tween handle doubles as the state,
 * active meaning walking.
 */
#include "game/levels/AnimalMovement.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"

#include <glm/gtc/quaternion.hpp>

namespace shelter::game {

void AnimalMovement::Start() {
  startPos = transform().position();
  Rest();
}

void AnimalMovement::OnDisable() {
  // A walk cut short by switching the animal off would otherwise finish while it is off.
  movementTween.Kill();
  // After a walk cut short the rest time is already past, so the next update once enabled can
  // start a new walk.
  movementTween = {};
}

void AnimalMovement::Play(const std::shared_ptr<const AnimationClip>& clip) {
  if (animationPlayer && clip) animationPlayer->Play(clip);
}

void AnimalMovement::Rest() {
  Play(idleAnim);
  movementTween.Kill();
  movementTween = {};
  Random& random = scene().random();
  nextPositionChangeTime = scene().time().time() + random.Range(PositionChangeFrequency.x, PositionChangeFrequency.y);
}

void AnimalMovement::Update() {
  if (movementTween.IsActive() || scene().time().time() <= nextPositionChangeTime) return;
  Walk();
}

void AnimalMovement::Walk() {
  if (MovementSpeed <= 0.f) {
    Rest();  // an animal that cannot walk keeps resting
    return;
  }
  Random& random = scene().random();
  const glm::vec3 here = transform().position();
  // Offsets reach half the zone to either side: a start at x 10 and a width of 4 give 8 to 12. The
  // zone's y runs along world z, and height stays as it is.
  const glm::vec3 target(startPos.x + random.Range(-0.5f, 0.5f) * MovementZone.x, here.y,
                         startPos.z + random.Range(-0.5f, 0.5f) * MovementZone.y);
  const glm::vec3 flat = target - here;
  // A target almost underfoot gives no usable direction, and normalizing a zero vector would yield
  // NaN, so the facing is kept.
  if (flat.x * flat.x + flat.z * flat.z > 1e-8f)
    transform().SetRotation(glm::quatLookAtLH(glm::normalize(glm::vec3(flat.x, 0.f, flat.z)), glm::vec3(0, 1, 0)));
  Play(movementAnim);
  movementTween = tween::Move(transform(), target, MovementSpeed)
                      .SetSpeedBased()
                      .SetEase(Ease::Linear)
                      .OnComplete([this] {
                        movementTween = {};  // finished: nothing left to stop
                        Rest();
                      });
}

}  // namespace shelter::game
