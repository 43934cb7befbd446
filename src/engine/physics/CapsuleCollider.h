#pragma once
#include "engine/physics/Collider.h"

namespace shelter {

// A capsule along one local axis; `height` is measured end to end, caps included.
class CapsuleCollider : public Collider {
 public:
  PhysicsField<float, Collider> radius{this, 0.5f};
  PhysicsField<float, Collider> height{this, 2.f};
  PhysicsField<int, Collider> direction{this, 1};  // 0 x, 1 y, 2 z

  ColliderGeometry geometry() const override;
};

}  // namespace shelter
