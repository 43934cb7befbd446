#pragma once
// Plain geometric values shared by physics (collider bounds, rays) and cameras (frustum
// tests, screen rays), so neither module has to know the other.
#include <glm/common.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace shelter {

// An axis-aligned box in world space.
struct Bounds {
  glm::vec3 min{0.f};
  glm::vec3 max{0.f};

  static Bounds FromCenterSize(const glm::vec3& center, const glm::vec3& size) {
    const glm::vec3 half = glm::abs(size) * 0.5f;
    return {center - half, center + half};
  }
  glm::vec3 center() const { return (min + max) * 0.5f; }
  glm::vec3 size() const { return max - min; }
  glm::vec3 extents() const { return (max - min) * 0.5f; }
  bool Contains(const glm::vec3& p) const {
    return p.x >= min.x && p.y >= min.y && p.z >= min.z && p.x <= max.x && p.y <= max.y && p.z <= max.z;
  }
  bool Intersects(const Bounds& o) const {
    return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y && min.z <= o.max.z &&
           max.z >= o.min.z;
  }
  void Encapsulate(const glm::vec3& p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
  void Encapsulate(const Bounds& other) {
    Encapsulate(other.min);
    Encapsulate(other.max);
  }
  // The box around this one's eight corners after `m`; loose under rotation, as it must be.
  Bounds Transformed(const glm::mat4& m) const {
    const glm::vec3 first = glm::vec3(m * glm::vec4(min, 1.f));
    Bounds out{first, first};
    for (int corner = 1; corner < 8; ++corner) {
      const glm::vec3 p((corner & 1) ? max.x : min.x, (corner & 2) ? max.y : min.y, (corner & 4) ? max.z : min.z);
      out.Encapsulate(glm::vec3(m * glm::vec4(p, 1.f)));
    }
    return out;
  }
};

// A half-line; `direction` is expected to be normalised.
struct Ray {
  glm::vec3 origin{0.f};
  glm::vec3 direction{0.f, 0.f, 1.f};
  glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace shelter
