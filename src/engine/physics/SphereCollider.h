#pragma once
#include "engine/physics/Collider.h"

namespace shelter {

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;

  ColliderGeometry geometry() const override;
};

}  // namespace shelter
