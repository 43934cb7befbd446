#pragma once
// The in-world preview of a building while its buy control is shown: the preview model
// pops in from nothing with a bounce and hides with the control.
#include "game/buildings/ActionPreview.h"

#include <glm/vec3.hpp>

namespace shelter {
class GameObject;
}

namespace shelter::game {

class BuildingActionPrevew final : public ActionPreview {
 public:
  static constexpr float kPopDuration = 0.5f;

  // Editor-set: the preview model.
  GameObject* previewObject = nullptr;

  void Start() override;
  // `val` is not used: the pop has its own timing.
  void SetVisibility(float val, bool isShowing) override;

  const glm::vec3& InitialScale() const { return initialScale; }

 private:
  void Init();

  glm::vec3 initialScale{0.f};
  bool inited = false;
};

}  // namespace shelter::game
