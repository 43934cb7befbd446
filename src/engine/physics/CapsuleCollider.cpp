/*
 * Copies the capsule's fields unscaled and unclamped; readers apply the scale and limit the
 * direction.
 */
#include "engine/physics/CapsuleCollider.h"

namespace shelter {

ColliderGeometry CapsuleCollider::geometry() const {
  ColliderGeometry g;
  g.shape = ColliderShape::Capsule;
  g.center = center;
  g.radius = radius;
  g.height = height;
  g.direction = direction;
  return g;
}

}  // namespace shelter
