#pragma once
// A view that takes over the main camera while it is active. Among the active virtual
// cameras the one with the highest priority is live; on equal priority, the one activated
// last. The CameraBrain on the main camera blends to the live one.
//
// With `follow` set, the virtual camera keeps `followOffset` (world axes) from that target;
// with `lookAt` set, it turns to face that target. Without either it is a fixed view at
// its own transform. Targets are references into the scene and must outlive the camera.
#include "engine/camera/CameraPose.h"
#include "engine/core/Component.h"

#include <cstdint>

namespace shelter {

class CameraSystem;

class VirtualCamera : public Component {
 public:
  ~VirtualCamera() override;

  int priority = 10;
  Transform* follow = nullptr;
  Transform* lookAt = nullptr;
  glm::vec3 followOffset{0.f, 0.f, -10.f};
  // Seconds to close nearly all of the gap to the follow position; 0 follows rigidly.
  float damping = 0.f;

  CameraPose pose() const;
  bool isLive() const;
  std::uint64_t activationSerial() const { return serial_; }

  // Moves this camera after its targets; run by the camera system every frame.
  void UpdatePose(float dt);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class CameraSystem;
  CameraSystem* system_ = nullptr;
  std::uint64_t serial_ = 0;
  bool fresh_ = true;
};

}  // namespace shelter
