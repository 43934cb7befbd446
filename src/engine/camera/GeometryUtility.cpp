#include "engine/camera/GeometryUtility.h"

#include "engine/camera/Camera.h"

#include <glm/geometric.hpp>

namespace shelter {

float Plane::GetDistanceToPoint(const glm::vec3& p) const { return glm::dot(normal, p) + distance; }

void GeometryUtility::CalculateFrustumPlanes(const Camera& camera, std::span<Plane, 6> planes) {
  CalculateFrustumPlanes(camera.projectionMatrix() * camera.worldToCameraMatrix(), planes);
}

// Each plane is a sum or difference of the matrix's rows (clip-space -w <= x, y, z <= w).
void GeometryUtility::CalculateFrustumPlanes(const glm::mat4& m, std::span<Plane, 6> planes) {
  const auto row = [&m](int i) { return glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
  const glm::vec4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
  const glm::vec4 raw[6] = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
  for (int i = 0; i < 6; ++i) {
    const glm::vec3 n(raw[i]);
    const float len = glm::length(n);
    planes[static_cast<std::size_t>(i)] = len > 0.f ? Plane{n / len, raw[i].w / len} : Plane{n, raw[i].w};
  }
}

bool GeometryUtility::TestPlanesAABB(std::span<const Plane> planes, const Bounds& bounds) {
  const glm::vec3 c = bounds.center();
  const glm::vec3 e = bounds.extents();
  for (const Plane& p : planes) {
    // The corner furthest along the normal; if even it is outside, the whole box is.
    const glm::vec3 corner = c + glm::vec3(p.normal.x >= 0 ? e.x : -e.x, p.normal.y >= 0 ? e.y : -e.y,
                                           p.normal.z >= 0 ? e.z : -e.z);
    if (p.GetDistanceToPoint(corner) < 0.f) return false;
  }
  return true;
}

}  // namespace shelter
