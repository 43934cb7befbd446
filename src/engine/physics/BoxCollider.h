/*
 * A box collider sized by full edge lengths, one unit each by default.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace shelter {

class BoxCollider : public Collider {
 public:
  PhysicsField<glm::vec3, Collider> size{this, glm::vec3(1.f)};

  ColliderGeometry geometry() const override;
};

}  // namespace shelter
