#pragma once
// Process-wide physics settings and scene queries, for code that has no world at hand
// (game utilities read the gravity; cameras and helpers cast rays).
#include "engine/core/Geometry.h"

#include <glm/vec3.hpp>

#include <limits>
#include <span>

namespace shelter {

class Collider;
class Rigidbody;
class Scene;
class Transform;

// How AddForce and AddTorque interpret their argument; applied at the next physics step.
enum class ForceMode {
  Force,           // newtons, over one step
  Acceleration,    // metres per second squared, over one step, mass ignored
  Impulse,         // newton seconds, at once
  VelocityChange,  // metres per second, at once, mass ignored
};

// Whether scene queries see trigger colliders.
enum class QueryTriggerInteraction { Ignore, Collide };

struct RaycastHit {
  Collider* collider = nullptr;
  glm::vec3 point{0.f};
  glm::vec3 normal{0.f};
  float distance = 0.f;

  Rigidbody* rigidbody() const;
  Transform* transform() const;
};

class Physics {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  // Rays "without a length limit" stop here; the shelter is far smaller.
  static constexpr float kMaxRayLength = 100000.f;

  static glm::vec3 Gravity();

  // Records at most hits.size() hits, in no set order, and returns how many it recorded.
  static int RaycastNonAlloc(Scene& scene, const Ray& ray, std::span<RaycastHit> hits, float maxDistance = kInfinity,
                             QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
  // The nearest hit, if any.
  static bool Raycast(Scene& scene, const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
};

}  // namespace shelter
