// A fixed step: what code gave the bodies goes in, Bullet simulates, the dynamic bodies'
// poses and velocities come back out; between steps, interpolated bodies are shown part of
// the way.
#include "engine/physics/PhysicsWorldImpl.h"

#include <algorithm>

namespace shelter {

void PhysicsWorld::Impl::PreStep(float dt) {
  const btVector3 gravity = ToBt(Physics::Gravity());
  // Kinematic bodies take no forces: what code gave them since the last step is dropped.
  for (BodyEntry* b : touched)
    if (b->key.kinematic) ClearAccumulators(*b->rb);
  for (BodyEntry* b : dynamics) {
    Rigidbody& rb = *b->rb;
    btRigidBody& body = *b->body;
    const glm::vec3 linear = Unfrozen(b->key.constraints, 0);
    const glm::vec3 angular = Unfrozen(b->key.constraints, 3);
    glm::vec3 v = rb.velocity_ + rb.velocityChange_ + rb.acceleration_ * dt;
    glm::vec3 w = rb.angularVelocity_ + rb.angularVelocityChange_ + rb.angularAcceleration_ * dt;
    v *= std::max(0.f, 1.f - std::max(0.f, rb.drag) * dt);
    w *= std::max(0.f, 1.f - std::max(0.f, rb.angularDrag) * dt);
    body.setLinearVelocity(ToBt(v * linear));
    body.setAngularVelocity(ToBt(w * angular));
    const glm::vec3 impulse = rb.impulse_ + rb.force_ * dt;
    const glm::vec3 angularImpulse = rb.angularImpulse_ + rb.torque_ * dt;
    if (impulse != glm::vec3(0.f)) body.applyCentralImpulse(ToBt(impulse));
    if (angularImpulse != glm::vec3(0.f)) body.applyTorqueImpulse(ToBt(angularImpulse));
    body.setGravity(rb.useGravity ? gravity : btVector3(0, 0, 0));
    ClearAccumulators(rb);
  }
}

void PhysicsWorld::Impl::ClearAccumulators(Rigidbody& rb) {
  rb.force_ = rb.acceleration_ = rb.impulse_ = rb.velocityChange_ = glm::vec3(0.f);
  rb.torque_ = rb.angularAcceleration_ = rb.angularImpulse_ = rb.angularVelocityChange_ = glm::vec3(0.f);
}

void PhysicsWorld::Impl::PostStep() {
  for (BodyEntry* b : dynamics) WriteBack(*b);
  // A kinematic body moved by MovePosition or MoveRotation shows where the sweep took it.
  for (BodyEntry* b : touched) {
    b->stepTouched = false;
    if (b->key.kinematic && b->moved) WriteBack(*b);
  }
  touched.clear();
}

void PhysicsWorld::Impl::WriteBack(BodyEntry& b) {
  Rigidbody& rb = *b.rb;
  btRigidBody& body = *b.body;
  b.moved = false;
  if (!b.key.kinematic) {
    rb.velocity_ = ToGlm(body.getLinearVelocity());
    rb.angularVelocity_ = ToGlm(body.getAngularVelocity());
  }
  const btTransform& t = body.getWorldTransform();
  const glm::vec3 p = ToGlm(t.getOrigin());
  const glm::quat q = ToGlm(t.getRotation());
  Transform& tr = rb.transform();
  changes.writingBack = &b;
  if (p != tr.position() || q != tr.rotation()) tr.SetPositionAndRotation(p, q);
  changes.writingBack = nullptr;
  MovedWithBody(b);
  rb.showsInterpolated_ = false;
  if (Interpolates(b)) {
    b.fromPosition = b.hasPoses ? b.toPosition : p;
    b.fromRotation = b.hasPoses ? b.toRotation : q;
    b.toPosition = p;
    b.toRotation = q;
    b.hasPoses = true;
  }
  // Queries between steps see where the body is now, not where it started.
  world->updateSingleAabb(&body);
}

// Colliders on the body's own object moved with it, not by code: without this every
// step would take them for moved and re-check their attachment.
void PhysicsWorld::Impl::MovedWithBody(BodyEntry& b) {
  const Transform& tr = b.rb->transform();
  b.version = tr.worldVersion();
  for (ColliderEntry* c : b.solids)
    if (&c->collider->transform() == &tr) c->version = b.version;
}

bool PhysicsWorld::Impl::Interpolates(const BodyEntry& b) {
  return b.rb->interpolation == RigidbodyInterpolation::Interpolate && !b.key.kinematic && b.inWorld;
}

void PhysicsWorld::Impl::ForgetPoses(BodyEntry& b) {
  b.hasPoses = false;
  b.rb->showsInterpolated_ = false;
}

// Shows every interpolated body `alpha` of the way from its previous simulated pose to
// its latest one. A body whose transform code moved since its step is left alone: it
// teleports at the next step.
void PhysicsWorld::Impl::Interpolate(float alpha) {
  for (BodyEntry* b : dynamics) {
    if (!b->hasPoses || !Interpolates(*b)) continue;
    Rigidbody& rb = *b->rb;
    Transform& tr = rb.transform();
    if (tr.worldVersion() != b->version) continue;
    const glm::vec3 p = glm::mix(b->fromPosition, b->toPosition, alpha);
    const glm::quat q = glm::slerp(b->fromRotation, b->toRotation, alpha);
    changes.writingBack = b;
    if (p != tr.position() || q != tr.rotation()) tr.SetPositionAndRotation(p, q);
    changes.writingBack = nullptr;
    MovedWithBody(*b);
    rb.simulatedPosition_ = b->toPosition;
    rb.simulatedRotation_ = b->toRotation;
    rb.shownVersion_ = b->version;
    rb.showsInterpolated_ = true;
  }
}

void PhysicsWorld::Impl::FixedStep(float dt) {
  // A zero step simulates nothing, so it recomputes no boxes either.
  Flush(dt > 0.f);
  PreStep(dt);
  ++steps;
  world->stepSimulation(dt, 0);
  // The step hands settled leaves over to the resting tree one at a time.
  KeepTreesBalanced();
  SweepMemos();
  PostStep();
  CollectContacts();
  DeliverContacts();
}

}  // namespace shelter
