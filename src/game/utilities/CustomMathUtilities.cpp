/*
 * Holds the shared flattening matrix, which stays the identity until Build replaces it.
 */
#include "game/utilities/CustomMathUtilities.h"

namespace shelter::game {

glm::mat4 CustomMathUtilities::noZMatrix{1.f};

void CustomMathUtilities::Build() {
  noZMatrix = glm::mat4(glm::vec4(1, 0, 0, 0), glm::vec4(0, 0, 0, 0), glm::vec4(0, 0, 1, 0), glm::vec4(0, 0, 0, 0));
}

}  // namespace shelter::game
