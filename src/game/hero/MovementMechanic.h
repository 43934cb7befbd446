#pragma once
// Moves a character with a rigid body: steers its horizontal velocity towards the target
// with a bounded acceleration, turns it at a bounded angular speed and switches between the
// run and idle clips. Gravity keeps the vertical velocity. While it runs, a footstep
// sounds at the character every stride.
#include "engine/audio/SoundEffect.h"
#include "engine/core/Component.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <memory>

namespace shelter {
class AnimationClip;
class Rigidbody;
}  // namespace shelter

namespace shelter::game {

class CharacterAnimationController;

class MovementMechanic : public Component {
 public:
  static constexpr float kAnimationFade = 0.25f;
  // Acceleration in units of moveSpeed per second: full speed from rest in 0.1 s.
  static constexpr float kAccelerationFactor = 10.f;

  // Editor-set.
  float TorqueSpeed = 360.f;
  std::shared_ptr<const AnimationClip> movementAnimation;
  std::shared_ptr<const AnimationClip> idleAnimation;
  float moveSpeed = 5.f;
  glm::vec3 controlVectorRotation{0.f};
  audio::SoundEffect footstepSound;
  // Ground covered (world units) from one footstep to the next.
  float footstepStride = 1.5f;

  void Inject(Injector& in) override;
  void Construct(Rigidbody& body, CharacterAnimationController& controller);

  float MoveSpeed() const { return moveSpeed; }
  virtual void Move(const glm::vec3& direction);
  virtual void Stop();
  virtual void SetForward(const glm::vec3& forward);
  void RotateTowardPoint(const glm::vec3& pos);
  void RotateTowardPoint(const glm::vec3& pos, const glm::vec3& rotationOffset);

 private:
  bool Ready() const;
  // Counts the ground covered this frame and sounds a footstep at each stride.
  void Footsteps(float travelled);
  glm::quat CurrentRotation() const;
  void TurnTowards(const glm::quat& target);
  void Place(const glm::quat& rotation);

  Rigidbody* characterBody = nullptr;
  CharacterAnimationController* animationController = nullptr;
  glm::quat requestedRotation{1.f, 0.f, 0.f, 0.f};
  double requestedAtFixedTime = -1.0;
  bool hasRequestedRotation = false;
  // Ground covered since the last footstep; Stop puts it half a stride in, so a run from
  // standing sounds its first step soon.
  float strideTravel = 0.f;
};

}  // namespace shelter::game
