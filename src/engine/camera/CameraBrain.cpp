/*
 * On each Tick, compares the live virtual camera's id with the last one seen, starts a blend when
 * it changed, and writes the resulting pose to its own transform. Id 0 stands for no live camera,
 * and authored_ then serves as the pose to return to.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/camera/CameraSystem.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <algorithm>

namespace shelter {

CameraBrain::~CameraBrain() {
  if (system_) system_->Unregister(*this);
}

VirtualCamera* CameraBrain::activeVirtualCamera() const { return system_ ? system_->Live() : nullptr; }

CameraPose CameraBrain::Current() const { return {transform().position(), transform().rotation()}; }

void CameraBrain::Apply(const CameraPose& pose) { transform().SetPositionAndRotation(pose.position, pose.rotation); }

void CameraBrain::Tick(float dt) {
  VirtualCamera* live = system_ ? system_->Live() : nullptr;
  const std::uint64_t id = live ? live->InstanceId() : 0;
  if (!ticked_) {
    // The first frame cuts straight to whatever is live: nothing has been shown yet.
    ticked_ = true;
    authored_ = Current();
    liveId_ = id;
    if (live) Apply(live->pose());
    return;
  }
  if (id != liveId_) {
    // Saves the return pose only when the camera was free. During a blend back, the current pose
    // is a halfway one and would replace the real one.
    if (liveId_ == 0 && !blending_) authored_ = Current();
    // Starting from the pose on show keeps a change in the middle of a blend from jumping.
    from_ = Current();
    elapsed_ = 0.f;
    // A blendTime of zero or less cuts at once and skips the division below.
    blending_ = blendTime > 0.f;
    liveId_ = id;
  }
  if (liveId_ == 0 && !blending_) {
    authored_ = Current();
    return;
  }
  // Read afresh each frame, so a blend tracks a target that is still moving.
  CameraPose target = live ? live->pose() : authored_;
  if (blending_) {
    elapsed_ += dt;
    // With blendTime 0.5, 0.25 seconds elapsed gives 0.5; a long frame stops at 1.
    const float a = std::min(1.f, elapsed_ / blendTime);
    target = BlendPoses(from_, target, EaseInOut(a));
    if (a >= 1.f) blending_ = false;
  }
  Apply(target);
}

void CameraBrain::OnEnable() { scene().System<CameraSystem>().Register(*this); }

void CameraBrain::OnDisable() {
  if (system_) system_->Unregister(*this);
}

}  // namespace shelter
