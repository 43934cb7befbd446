/*
 * Computes world-space bounds for the collider shapes and ties each collider to its scene's
 * PhysicsWorld. OnEnable stores the world and registers with it, and later field edits are passed
 * on through that pointer. Removal clears world_, so of OnDisable, OnDestroy and the destructor
 * the first does the work and the others do nothing.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <glm/gtc/matrix_access.hpp>

#include <algorithm>
#include <cmath>

namespace shelter {
namespace {

float MaxAbs(float a, float b) { return std::max(std::fabs(a), std::fabs(b)); }

Bounds BoxBounds(const Transform& t, const ColliderGeometry& g) {
  const glm::mat4& m = t.localToWorldMatrix();
  const glm::vec3 c = t.TransformPoint(g.center);
  const glm::vec3 half = glm::abs(g.size) * 0.5f;
  glm::vec3 ext{0.f};
  // Each scaled, rotated axis adds its absolute reach: a unit cube turned 45 degrees about y
  // reaches 0.354 + 0.354 = 0.707 along x.
  for (int axis = 0; axis < 3; ++axis) ext += glm::abs(glm::vec3(m[axis])) * half[axis];
  return {c - ext, c + ext};
}

Bounds SphereBounds(const Transform& t, const ColliderGeometry& g) {
  const glm::vec3 s = t.lossyScale();
  // A sphere stays round under uneven scale by taking the largest factor: radius 0.5 at scale (1,
  // 2, 3) gives 1.5.
  const float r = std::fabs(g.radius) * std::max(std::fabs(s.x), MaxAbs(s.y, s.z));
  const glm::vec3 c = t.TransformPoint(g.center);
  return {c - glm::vec3(r), c + glm::vec3(r)};
}

Bounds CapsuleBounds(const Transform& t, const ColliderGeometry& g) {
  const int axis = std::clamp(g.direction, 0, 2);
  const glm::vec3 s = t.lossyScale();
  const float r = std::fabs(g.radius) * MaxAbs(s[(axis + 1) % 3], s[(axis + 2) % 3]);
  glm::vec3 offset{0.f};
  // Distance from the middle to a cap's centre: height 2 and radius 0.5 give 0.5. A height under
  // two radii gives 0, a sphere.
  offset[axis] = std::max(0.f, std::fabs(g.height) * 0.5f - std::fabs(g.radius));
  const glm::vec3 a = t.TransformPoint(g.center + offset);
  const glm::vec3 b = t.TransformPoint(g.center - offset);
  return {glm::min(a, b) - glm::vec3(r), glm::max(a, b) + glm::vec3(r)};
}

}  // namespace

Collider::~Collider() {
  if (world_) world_->Remove(*this);
}

Rigidbody* Collider::attachedRigidbody() const { return PhysicsWorld::FindAttachedBody(*this); }

Bounds Collider::bounds() const {
  const ColliderGeometry g = geometry();
  switch (g.shape) {
    case ColliderShape::Box: return BoxBounds(transform(), g);
    case ColliderShape::Sphere: return SphereBounds(transform(), g);
    case ColliderShape::Capsule: return CapsuleBounds(transform(), g);
  }
  return {};
}

void Collider::OnEnable() {
  world_ = &scene().System<PhysicsWorld>();
  world_->Add(*this);
}

void Collider::OnDisable() {
  if (world_) world_->Remove(*this);
}

void Collider::FieldEdited() {
  if (world_) world_->Edited(*this);
}

void Collider::OnDestroy() {
  if (world_) world_->Remove(*this);
}

}  // namespace shelter
