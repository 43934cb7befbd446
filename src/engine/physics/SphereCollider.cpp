/*
 * Copies the collider's current centre and radius into a fresh description of a sphere.
 */
#include "engine/physics/SphereCollider.h"

namespace shelter {

ColliderGeometry SphereCollider::geometry() const {
  ColliderGeometry g;
  g.shape = ColliderShape::Sphere;
  g.center = center;
  g.radius = radius;
  return g;
}

}  // namespace shelter
