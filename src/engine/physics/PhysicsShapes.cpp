// Bullet shapes from collider fields, in world units: the key that says when a collider
// must be rebuilt, and the shape built from it.
#include "engine/physics/PhysicsWorldImpl.h"

#include <algorithm>

namespace shelter {

// The collider's own size, before its object's scale: an object scaled down to nothing (a
// piece shrinking away) is no authoring fault.
bool AuthoredZero(const ColliderGeometry& g) {
  switch (g.shape) {
    case ColliderShape::Box: return !(g.size.x > 0.f && g.size.y > 0.f && g.size.z > 0.f);
    case ColliderShape::Sphere:
    case ColliderShape::Capsule: return !(g.radius > 0.f);
  }
  return false;
}

ShapeKey MakeKey(const Collider& c) {
  const ColliderGeometry g = c.geometry();
  const glm::vec3 s = glm::abs(c.transform().lossyScale());
  ShapeKey k;
  k.shape = g.shape;
  k.center = g.center;
  k.trigger = c.isTrigger;
  k.direction = std::clamp(g.direction, 0, 2);
  switch (g.shape) {
    case ColliderShape::Box: k.dims = g.size * s * 0.5f; break;
    case ColliderShape::Sphere: k.dims = glm::vec3(g.radius * std::max({s.x, s.y, s.z}), 0.f, 0.f); break;
    case ColliderShape::Capsule: {
      const int a = k.direction;
      const float r = g.radius * std::max(s[(a + 1) % 3], s[(a + 2) % 3]);
      const float h = g.height * s[a];
      k.dims = glm::vec3(r, std::max(0.f, h - 2.f * r), 0.f);
      break;
    }
  }
  return k;
}

bool HasZeroExtent(const ShapeKey& k) {
  switch (k.shape) {
    case ColliderShape::Box: return !(k.dims.x > kMinExtent && k.dims.y > kMinExtent && k.dims.z > kMinExtent);
    case ColliderShape::Sphere:
    case ColliderShape::Capsule: return !(k.dims.x > kMinExtent);
  }
  return false;
}

std::unique_ptr<btCollisionShape> BuildShape(const ShapeKey& k) {
  switch (k.shape) {
    case ColliderShape::Box: {
      const glm::vec3 half = glm::max(k.dims, glm::vec3(kMinExtent));
      auto box = std::make_unique<btBoxShape>(ToBt(half));
      // Bullet's margin eats into the box; thin boxes (floors, trigger plates) keep their size.
      box->setMargin(std::min(box->getMargin(), std::min({half.x, half.y, half.z})));
      return box;
    }
    case ColliderShape::Sphere: return std::make_unique<btSphereShape>(std::max(k.dims.x, kMinExtent));
    case ColliderShape::Capsule: {
      const float r = std::max(k.dims.x, kMinExtent);
      if (k.direction == 0) return std::make_unique<btCapsuleShapeX>(r, k.dims.y);
      if (k.direction == 2) return std::make_unique<btCapsuleShapeZ>(r, k.dims.y);
      return std::make_unique<btCapsuleShape>(r, k.dims.y);
    }
  }
  return std::make_unique<btSphereShape>(kMinExtent);
}

}  // namespace shelter
