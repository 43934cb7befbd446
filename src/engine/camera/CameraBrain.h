#pragma once
// Drives the camera on its object from the live virtual camera: when the live one changes
// it blends from where the camera is to the new view over `blendTime` (ease in-out), and
// when none is live any more it blends back to the pose the camera had before the first
// one took over. While no virtual camera is live the brain leaves the camera alone, so
// other code may move it. Runs after LateUpdate.
#include "engine/camera/CameraPose.h"
#include "engine/core/Component.h"

#include <cstdint>

namespace shelter {

class CameraSystem;
class VirtualCamera;

class CameraBrain : public Component {
 public:
  ~CameraBrain() override;

  float blendTime = 0.5f;

  bool isBlending() const { return blending_; }
  VirtualCamera* activeVirtualCamera() const;

  void Tick(float dt);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class CameraSystem;
  CameraPose Current() const;
  void Apply(const CameraPose& pose);

  CameraSystem* system_ = nullptr;
  std::uint64_t liveId_ = 0;
  CameraPose from_;
  CameraPose authored_;
  float elapsed_ = 0.f;
  bool blending_ = false;
  bool ticked_ = false;
};

}  // namespace shelter
