/*
 * Reports the box's current center and full size, before any scaling.
 */
#include "engine/physics/BoxCollider.h"

namespace shelter {

ColliderGeometry BoxCollider::geometry() const {
  ColliderGeometry g;
  g.shape = ColliderShape::Box;
  g.center = center;
  g.size = size;
  return g;
}

}  // namespace shelter
