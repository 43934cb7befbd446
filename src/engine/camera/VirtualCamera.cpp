/*
 * Moves its transform towards the follow target and turns it to the look-at target. Enabling
 * registers it with the CameraSystem, which then calls UpdatePose and chooses the live camera.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/camera/CameraSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <cmath>

namespace shelter {
namespace {

// ln(100): after `damping` seconds one percent of the gap is left.
constexpr float kDampingRate = 4.605f;

glm::quat LookRotation(const glm::vec3& direction) {
  const glm::vec3 dir = glm::normalize(direction);
  // Looking nearly straight up or down makes the Y axis parallel to the view and leaves roll
  // undefined, so Z serves as up.
  const glm::vec3 up = std::fabs(dir.y) > 0.999f ? glm::vec3(0.f, 0.f, 1.f) : glm::vec3(0.f, 1.f, 0.f);
  return glm::quatLookAtLH(dir, up);
}

}  // namespace

VirtualCamera::~VirtualCamera() {
  if (system_) system_->Unregister(*this);
}

CameraPose VirtualCamera::pose() const { return {transform().position(), transform().rotation()}; }

bool VirtualCamera::isLive() const { return system_ && system_->Live() == this; }

void VirtualCamera::UpdatePose(float dt) {
  Transform& t = transform();
  if (follow) {
    const glm::vec3 desired = follow->position() + followOffset;
    // The first update after enabling snaps into place instead of gliding from an old position.
    const bool smooth = damping > 0.f && !fresh_;
    // The exponential makes the result independent of frame rate: with damping 1, a step of 0.5
    // seconds closes 90 percent, and two of them leave 1 percent.
    const float k = smooth ? 1.f - std::exp(-kDampingRate * dt / damping) : 1.f;
    t.SetPosition(glm::mix(t.position(), desired, k));
  }
  if (lookAt) {
    const glm::vec3 dir = lookAt->position() - t.position();
    // A target at the camera's own position gives no direction to normalize, so the rotation
    // stays.
    if (glm::dot(dir, dir) > 1e-10f) t.SetRotation(LookRotation(dir));
  }
  fresh_ = false;
}

void VirtualCamera::OnEnable() {
  fresh_ = true;
  scene().System<CameraSystem>().Register(*this);
}

void VirtualCamera::OnDisable() {
  if (system_) system_->Unregister(*this);
}

}  // namespace shelter
