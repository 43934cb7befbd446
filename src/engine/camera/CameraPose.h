#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace shelter {

struct CameraPose {
  glm::vec3 position{0.f};
  glm::quat rotation{1.f, 0.f, 0.f, 0.f};
};

// Position lerped, rotation slerped along the shorter arc.
CameraPose BlendPoses(const CameraPose& from, const CameraPose& to, float t);
// Smooth start and end: 3t^2 - 2t^3 on [0, 1].
float EaseInOut(float t);

}  // namespace shelter
