/*
 * Tilts the horizontal offset up by the launch angle for the direction and takes the speed from
 * the range formula: on level ground, speed squared is distance times gravity over sin(2a).
 */
#include "game/utilities/CustomPhysicsUtilities.h"

#include "engine/physics/Physics.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace shelter::game {

glm::vec3 CustomPhysicsUtilities::BallisticVelocity(const glm::vec3& from, const glm::vec3& to, float angle) {
  glm::vec3 d = to - from;
  const float h = d.y;
  d.y = 0.f;
  float s = glm::length(d);
  const float a = angle * 0.017453292f;
  d.y = s * std::tan(a);
  s += h / std::tan(a);
  const float v = std::sqrt(s * glm::length(Physics::Gravity()) / std::sin(2.f * a));
  return v * glm::normalize(d);
}

}  // namespace shelter::game
