#pragma once
// Keeps the scene's active virtual cameras and camera brains, and after LateUpdate moves
// the virtual cameras after their targets and lets every brain place its camera. It runs
// before the other after-late systems so UI placed on the screen sees the final view.
#include "engine/core/Scene.h"

#include <cstdint>
#include <vector>

namespace shelter {

class CameraBrain;
class VirtualCamera;

class CameraSystem : public SceneSystem {
 public:
  explicit CameraSystem(Scene& scene);
  ~CameraSystem() override;

  int Order() const override { return -100; }
  void AfterLateUpdate() override;

  VirtualCamera* Live() const;
  std::size_t virtualCameraCount() const { return cameras_.size(); }

  void Register(VirtualCamera& camera);
  void Unregister(VirtualCamera& camera);
  void Register(CameraBrain& brain);
  void Unregister(CameraBrain& brain);

 private:
  std::vector<VirtualCamera*> cameras_;
  std::vector<CameraBrain*> brains_;
  std::uint64_t nextSerial_ = 0;
};

}  // namespace shelter
