/*
 * A sphere-shaped collider, half a unit in radius until code edits it.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace shelter {

class SphereCollider : public Collider {
 public:
  PhysicsField<float, Collider> radius{this, 0.5f};

  ColliderGeometry geometry() const override;
};

}  // namespace shelter
