/*
 * Holds raw pointers to registered virtual cameras and brains without owning them, and updates
 * them once a frame. Register sets a component's system_ back pointer, and Unregister or this
 * destructor clears it, so either side may be destroyed first.
 */
#include "engine/camera/CameraSystem.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"

#include <algorithm>

namespace shelter {

CameraSystem::CameraSystem(Scene& scene) : SceneSystem(scene) {
  cameras_.reserve(16);
  brains_.reserve(2);
}

CameraSystem::~CameraSystem() {
  // A component destroyed later would otherwise call Unregister on a system that is gone.
  for (VirtualCamera* c : cameras_) c->system_ = nullptr;
  for (CameraBrain* b : brains_) b->system_ = nullptr;
}

void CameraSystem::AfterLateUpdate() {
  const float dt = scene().time().deltaTime();
  // Virtual cameras go first so that the brains read this frame's poses, not the last one's.
  for (VirtualCamera* c : cameras_) c->UpdatePose(dt);
  for (CameraBrain* b : brains_) b->Tick(dt);
}

VirtualCamera* CameraSystem::Live() const {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* c : cameras_) {
    // Priorities 10, 10 and 5 with serials 1, 3 and 4 pick serial 3. Serials differ, so list order
    // never decides.
    if (!best || c->priority > best->priority ||
        (c->priority == best->priority && c->activationSerial() > best->activationSerial()))
      best = c;
  }
  return best;
}

void CameraSystem::Register(VirtualCamera& camera) {
  camera.system_ = this;
  // Registering again takes a new serial even when the camera is already listed, making it the
  // most recent.
  camera.serial_ = ++nextSerial_;
  if (std::find(cameras_.begin(), cameras_.end(), &camera) == cameras_.end()) cameras_.push_back(&camera);
}

void CameraSystem::Unregister(VirtualCamera& camera) {
  std::erase(cameras_, &camera);
  camera.system_ = nullptr;
}

void CameraSystem::Register(CameraBrain& brain) {
  brain.system_ = this;
  if (std::find(brains_.begin(), brains_.end(), &brain) == brains_.end()) brains_.push_back(&brain);
}

void CameraSystem::Unregister(CameraBrain& brain) {
  std::erase(brains_, &brain);
  brain.system_ = nullptr;
}

}  // namespace shelter
