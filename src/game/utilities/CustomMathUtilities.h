#pragma once
#include <glm/mat4x4.hpp>

namespace shelter::game {

class CustomMathUtilities {
 public:
  // Drops the vertical component of a direction: (x, y, z) -> (x, 0, z). Characters turn
  // towards directions multiplied by it, so they only turn about the vertical axis.
  static glm::mat4 NoZMatrix() { return noZMatrix; }
  // Built once per process when the game loads.
  static void Build();

 private:
  static glm::mat4 noZMatrix;
};

}  // namespace shelter::game
