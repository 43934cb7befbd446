#pragma once
// Axis-aligned box, the shape the front end culls with and the game reads sizes from.
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace shelter {

struct Bounds {
  glm::vec3 min{0.f};
  glm::vec3 max{0.f};

  static Bounds FromCenterSize(const glm::vec3& center, const glm::vec3& size) {
    return {center - size * 0.5f, center + size * 0.5f};
  }

  glm::vec3 center() const { return (min + max) * 0.5f; }
  glm::vec3 size() const { return max - min; }
  glm::vec3 extents() const { return (max - min) * 0.5f; }
  bool Contains(const glm::vec3& p) const {
    return p.x >= min.x && p.y >= min.y && p.z >= min.z && p.x <= max.x && p.y <= max.y && p.z <= max.z;
  }
  void Encapsulate(const glm::vec3& p);
  void Encapsulate(const Bounds& other);
  // The box around this one's eight corners after `m`; loose under rotation, as it must be.
  Bounds Transformed(const glm::mat4& m) const;
};

}  // namespace shelter
