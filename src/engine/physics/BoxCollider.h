#pragma once
#include "engine/physics/Collider.h"

namespace shelter {

class BoxCollider : public Collider {
 public:
  glm::vec3 size{1.f};

  ColliderGeometry geometry() const override;
};

}  // namespace shelter
