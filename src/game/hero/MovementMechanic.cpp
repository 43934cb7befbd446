/*
 * Drives a character's rigid body from calls made during play: Move steers velocity and turns,
 * Stop cancels horizontal motion, and SetForward and RotateTowardPoint only turn. Each rotation
 * passes through Place, which hands it to the body and remembers it with the current fixed time,
 * so CurrentRotation can continue from it until physics steps. Construct has to supply the body
 * and the controller first; until then these calls leave the body alone.
 */
#include "game/hero/MovementMechanic.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/physics/Rigidbody.h"
#include "game/hero/CharacterAnimationController.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace shelter::game {
namespace {

constexpr glm::vec3 kWorldUp{0.f, 1.f, 0.f};

// The same as multiplying by the flattening matrix: characters turn about the vertical only.
glm::vec3 Flat(const glm::vec3& v) { return {v.x, 0.f, v.z}; }

// Lands exactly on the target once it is within maxStep, so it cannot overshoot and oscillate.
glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxStep) {
  const glm::vec3 delta = target - current;
  const float distance = glm::length(delta);
  if (distance <= maxStep || distance == 0.f) return target;
  return current + delta / distance * maxStep;
}

// The rotation whose +Z is `forward` with the world up as up; identity for a forward of
// length 0 or one along the up axis.
glm::quat LookRotation(const glm::vec3& forward) {
  const float length = glm::length(forward);
  if (length <= 0.f) return glm::quat(1.f, 0.f, 0.f, 0.f);
  const glm::vec3 f = forward / length;
  // Up cross forward gives the right-hand axis: for a forward of +Z this is +X, and the resulting
  // matrix is the identity.
  const glm::vec3 side = glm::cross(kWorldUp, f);
  const float sideLength = glm::length(side);
  if (sideLength < 1e-6f) return glm::quat(1.f, 0.f, 0.f, 0.f);
  const glm::vec3 r = side / sideLength;
  const glm::vec3 u = glm::cross(f, r);
  return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

float AngleDegrees(const glm::quat& a, const glm::quat& b) {
  // q and -q are the same rotation, hence the absolute value; the cap keeps rounding above 1 from
  // making acos return NaN. A quaternion stores half the angle, so a dot of 0.7071 means 90
  // degrees.
  const float d = std::min(std::abs(glm::dot(a, b)), 1.f);
  return glm::degrees(2.f * std::acos(d));
}

glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
  const float angle = AngleDegrees(from, to);
  if (angle <= maxDegrees || angle == 0.f) return to;
  return glm::normalize(glm::slerp(from, to, maxDegrees / angle));
}

}  // namespace

void MovementMechanic::Inject(Injector& in) {
  Rigidbody* body = nullptr;
  CharacterAnimationController* controller = nullptr;
  in(body);
  in(controller);
  Construct(*body, *controller);
}

void MovementMechanic::Construct(Rigidbody& body, CharacterAnimationController& controller) {
  characterBody = &body;
  animationController = &controller;
  if (!movementAnimation || !idleAnimation)
    Log::Warningf("MovementMechanic on \"{}\" lacks {}; the character moves without it", gameObject().path(),
                  movementAnimation ? "idleAnimation" : "movementAnimation");
}

bool MovementMechanic::Ready() const { return characterBody && animationController; }

void MovementMechanic::Move(const glm::vec3& direction) {
  if (!Ready()) return;
  const float dt = scene().time().deltaTime();
  const float length = glm::length(direction);
  // Only the direction's heading counts, not its length; a zero direction asks for zero speed
  // instead of dividing by zero.
  const glm::vec3 desired = length > 0.f ? direction / length * moveSpeed : glm::vec3(0.f);
  const glm::vec3 v = characterBody->velocity();
  Footsteps(glm::length(Flat(v)) * dt);
  // Keeping v.y in the target leaves no vertical difference to close, so the whole acceleration
  // budget goes to horizontal motion.
  const glm::vec3 target{desired.x, v.y, desired.z};
  // With moveSpeed 5 and a 0.02 s frame the step is 1 unit per second, so full speed from rest
  // takes five frames.
  const glm::vec3 approached = MoveTowards(v, target, dt * moveSpeed * kAccelerationFactor);
  characterBody->SetVelocity(EulerToQuat(controlVectorRotation) * approached);
  animationController->StartAnimationClip(movementAnimation, kAnimationFade, 1.f);
  if (length > 0.f) TurnTowards(LookRotation(direction / length));
}

void MovementMechanic::Footsteps(float travelled) {
  // The negated comparison rejects a NaN stride as well as zero and negative ones, which fmod
  // could not use.
  if (!footstepSound || !(footstepStride > 0.f)) return;
  strideTravel += travelled;
  if (strideTravel < footstepStride) return;
  // The remainder carries over: 1.6 travelled with a stride of 1.5 leaves 0.1. A call that covers
  // several strides still plays one sound.
  strideTravel = std::fmod(strideTravel, footstepStride);
  audio::AudioSystem::Of(scene()).PlayEffect(footstepSound, transform().position());
}

void MovementMechanic::Stop() {
  strideTravel = footstepStride * 0.5f;
  if (!Ready()) return;
  const glm::vec3 v = characterBody->velocity();
  characterBody->SetVelocity({0.f, v.y, 0.f});
  animationController->StartAnimationClip(idleAnimation, kAnimationFade, 1.f);
}

void MovementMechanic::SetForward(const glm::vec3& forward) {
  if (!Ready()) return;
  // Turns in one go, without the TorqueSpeed limit that TurnTowards applies.
  Place(LookRotation(Flat(forward)));
}

void MovementMechanic::RotateTowardPoint(const glm::vec3& pos) { RotateTowardPoint(pos, glm::vec3(0.f)); }

void MovementMechanic::RotateTowardPoint(const glm::vec3& pos, const glm::vec3& rotationOffset) {
  if (!Ready()) return;
  // Dropping the height difference keeps the character upright when the point lies above or below
  // it.
  const glm::vec3 d = Flat(pos - transform().position());
  TurnTowards(LookRotation(d) * EulerToQuat(rotationOffset));
}

glm::quat MovementMechanic::CurrentRotation() const {
  // A move handed to the physics lands at its next step; frames without a step must turn
  // on from the move already asked for, or they would lose their share of the turn. (The
  // step applies the move even over a rotation code gives the transform meanwhile.)
  if (hasRequestedRotation && scene().time().fixedTimeAsDouble() == requestedAtFixedTime) return requestedRotation;
  // Once fixed time has advanced, the body's own rotation is the starting point again.
  return characterBody->rotation();
}

void MovementMechanic::TurnTowards(const glm::quat& target) {
  const float maxDegrees = TorqueSpeed * scene().time().deltaTime();
  Place(RotateTowards(CurrentRotation(), target, maxDegrees));
}

// The rotation and its time stamp must be stored together, or CurrentRotation would judge a
// request by the wrong step.
void MovementMechanic::Place(const glm::quat& rotation) {
  characterBody->MoveRotation(rotation);
  requestedRotation = rotation;
  requestedAtFixedTime = scene().time().fixedTimeAsDouble();
  hasRequestedRotation = true;
}

}  // namespace shelter::game
