#pragma once
#include <glm/vec3.hpp>

namespace shelter::game {

// The player's movement intention on the ground plane: x to the screen's right, z to the
// screen's top, y always 0. Zero means the player asks for nothing.
class IInputProvider {
 public:
  virtual ~IInputProvider() = default;
  virtual glm::vec3 MoveIntention() const = 0;
};

}  // namespace shelter::game
