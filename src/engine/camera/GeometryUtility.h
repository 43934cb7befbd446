#pragma once
// Frustum planes and the box test used to switch off what the camera cannot see.
#include "engine/core/Geometry.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <span>

namespace shelter {

class Camera;

// The points p with dot(normal, p) + distance == 0; the normal side is "inside".
struct Plane {
  glm::vec3 normal{0.f, 1.f, 0.f};
  float distance = 0.f;

  float GetDistanceToPoint(const glm::vec3& p) const;
  bool GetSide(const glm::vec3& p) const { return GetDistanceToPoint(p) > 0.f; }
};

class GeometryUtility {
 public:
  // Order: left, right, bottom, top, near, far; normals point into the frustum.
  static void CalculateFrustumPlanes(const Camera& camera, std::span<Plane, 6> planes);
  static void CalculateFrustumPlanes(const glm::mat4& viewProjection, std::span<Plane, 6> planes);
  // True when the box is inside or crosses every plane (conservative near the corners).
  static bool TestPlanesAABB(std::span<const Plane> planes, const Bounds& bounds);
};

}  // namespace shelter
