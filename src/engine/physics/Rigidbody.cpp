#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"

namespace shelter {

Rigidbody::~Rigidbody() {
  if (world_) world_->Remove(*this);
}

// While the transform shows an interpolated pose nobody has moved since, the simulated
// pose is the body's own.
bool Rigidbody::ShowsInterpolated() const { return showsInterpolated_ && transform().worldVersion() == shownVersion_; }

glm::vec3 Rigidbody::position() const { return ShowsInterpolated() ? simulatedPosition_ : transform().position(); }
glm::quat Rigidbody::rotation() const { return ShowsInterpolated() ? simulatedRotation_ : transform().rotation(); }

void Rigidbody::FieldEdited() {
  if (world_) world_->Edited(*this);
}

void Rigidbody::MovePosition(const glm::vec3& p) {
  pendingPosition_ = p;
  FieldEdited();
}

void Rigidbody::MoveRotation(const glm::quat& q) {
  pendingRotation_ = q;
  FieldEdited();
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
  // A kinematic body drops its forces at the next step; the world must see it to do so.
  if (isKinematic) FieldEdited();
  switch (mode) {
    case ForceMode::Force: force_ += force; break;
    case ForceMode::Acceleration: acceleration_ += force; break;
    case ForceMode::Impulse: impulse_ += force; break;
    case ForceMode::VelocityChange: velocityChange_ += force; break;
  }
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
  if (isKinematic) FieldEdited();
  switch (mode) {
    case ForceMode::Force: torque_ += torque; break;
    case ForceMode::Acceleration: angularAcceleration_ += torque; break;
    case ForceMode::Impulse: angularImpulse_ += torque; break;
    case ForceMode::VelocityChange: angularVelocityChange_ += torque; break;
  }
}

void Rigidbody::OnEnable() {
  world_ = &scene().System<PhysicsWorld>();
  world_->Add(*this);
}

void Rigidbody::OnDisable() {
  if (world_) world_->Remove(*this);
}

void Rigidbody::OnDestroy() {
  if (world_) world_->Remove(*this);
}

}  // namespace shelter
