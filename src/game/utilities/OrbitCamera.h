#pragma once
// Turns its object (a camera) around OrbitCenter under a drag: one finger, or the mouse
// while its primary button is held. It looks at the centre from OrbitDistance away, with
// yaw rotationX and pitch rotationY; the angles are not limited.
#include "engine/core/Component.h"

#include <glm/vec2.hpp>

namespace shelter {
class InputState;
}

namespace shelter::game {

class OrbitCamera final : public Component {
 public:
  // Editor-set.
  float SensitivityX = 15.f;  // degrees per second per unit of horizontal drag
  float SensitivityY = 15.f;
  float OrbitDistance = 1.f;
  glm::vec2 InitialRotation{0.f};  // yaw, pitch
  Transform* OrbitCenter = nullptr;

  // Run time: the current angles, from InitialRotation when the component is created.
  float rotationX = 0.f;
  float rotationY = 0.f;

  void Awake() override;
  void Update() override;

  // This frame's drag: one touch's movement in pixels, else the mouse axes while the
  // primary button is held, else nothing.
  static glm::vec2 DragInput(const InputState& input);

 private:
  void Place();
};

}  // namespace shelter::game
