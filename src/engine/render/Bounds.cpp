/*
 * Grows an axis-aligned box by points or boxes, and finds the box around a transformed one by
 * encapsulating its eight moved corners.
 */
#include "engine/render/Bounds.h"

#include <glm/common.hpp>
#include <glm/vec4.hpp>

namespace shelter {

void Bounds::Encapsulate(const glm::vec3& p) {
  min = glm::min(min, p);
  max = glm::max(max, p);
}

void Bounds::Encapsulate(const Bounds& other) {
  Encapsulate(other.min);
  Encapsulate(other.max);
}

Bounds Bounds::Transformed(const glm::mat4& m) const {
  const glm::vec3 first = glm::vec3(m * glm::vec4(min, 1.f));
  Bounds out{first, first};
  for (int corner = 1; corner < 8; ++corner) {
    // Bits 0, 1 and 2 of corner pick x, y and z: 5 gives max.x, min.y, max.z.
    const glm::vec3 p((corner & 1) ? max.x : min.x, (corner & 2) ? max.y : min.y, (corner & 4) ? max.z : min.z);
    out.Encapsulate(glm::vec3(m * glm::vec4(p, 1.f)));
  }
  return out;
}

}  // namespace shelter
