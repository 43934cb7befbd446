/*
 * Interpolates between camera poses and shapes the weight used for it.
 */
#include "engine/camera/CameraPose.h"

#include <algorithm>

namespace shelter {

CameraPose BlendPoses(const CameraPose& from, const CameraPose& to, float t) {
  return {glm::mix(from.position, to.position, t), glm::normalize(glm::slerp(from.rotation, to.rotation, t))};
}

float EaseInOut(float t) {
  t = std::clamp(t, 0.f, 1.f);
  // The slope is zero at both ends; 0.25 gives 0.15625 and 0.5 stays 0.5.
  return t * t * (3.f - 2.f * t);
}

}  // namespace shelter
