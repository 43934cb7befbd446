#pragma once
// Base of the collision shapes. A collider on an object with a Rigidbody (on itself or an
// ancestor) moves with that body; without one it is static. Trigger colliders never push
// anything; they report OnTriggerEnter/OnTriggerExit to the components of both objects.
#include "engine/core/Component.h"
#include "engine/core/Geometry.h"
#include "engine/physics/PhysicsField.h"

#include <glm/vec3.hpp>

namespace shelter {

class PhysicsWorld;
class Rigidbody;
namespace detail {
struct ColliderEntry;
}

enum class ColliderShape { Box, Sphere, Capsule };

// A collider's shape in its object's local space, before the object's scale.
struct ColliderGeometry {
  ColliderShape shape = ColliderShape::Box;
  glm::vec3 center{0.f};
  glm::vec3 size{1.f};  // box only
  float radius = 0.5f;  // sphere and capsule
  float height = 2.f;   // capsule, end to end
  int direction = 1;    // capsule axis: 0 x, 1 y, 2 z
};

class Collider : public Component {
 public:
  ~Collider() override;

  // Fields the physics world builds from; edits take effect at the next step or ray cast.
  PhysicsField<bool, Collider> isTrigger{this, false};
  PhysicsField<glm::vec3, Collider> center{this, glm::vec3(0.f)};

  // The enabled body this collider moves with, or null for a static collider.
  Rigidbody* attachedRigidbody() const;
  // World-space box around the collider, computed from its shape and transform.
  Bounds bounds() const;
  virtual ColliderGeometry geometry() const = 0;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  template <class, class>
  friend class PhysicsField;
  // Hands an edited field to the world (see PhysicsField).
  void FieldEdited();

  PhysicsWorld* world_ = nullptr;
  detail::ColliderEntry* entry_ = nullptr;
};

}  // namespace shelter
