#pragma once
#include <glm/vec3.hpp>

namespace shelter::game {

class CustomPhysicsUtilities {
 public:
  // The launch velocity that carries a body from `from` to `to` at `angle` degrees above
  // the horizontal under the physics gravity.
  static glm::vec3 BallisticVelocity(const glm::vec3& from, const glm::vec3& to, float angle);
};

}  // namespace shelter::game
