/*
 * Keeps two angles and places the object from them at a fixed distance from the centre. Awake
 * seeds the angles, then each Update adds the drag and calls Place, so the pose also follows a
 * moving centre when there is no drag.
 */
#include "game/utilities/OrbitCamera.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/InputState.h"

#include <glm/gtc/quaternion.hpp>

namespace shelter::game {

void OrbitCamera::Awake() {
  rotationX = InitialRotation.x;
  rotationY = InitialRotation.y;
}

glm::vec2 OrbitCamera::DragInput(const InputState& input) {
  // A single touch wins over the mouse, even if it has not moved.
  if (input.touchCount() == 1) return input.pointerDelta();
  if (input.GetMouseButton()) return input.mouseAxis();
  return glm::vec2(0.f);
}

void OrbitCamera::Update() {
  const InputState* input = scene().FindSystem<InputState>();
  const glm::vec2 drag = input ? DragInput(*input) : glm::vec2(0.f);
  const float dt = scene().time().deltaTime();
  rotationX += drag.x * SensitivityX * dt;
  rotationY += drag.y * SensitivityY * dt;
  Place();
}

void OrbitCamera::Place() {
  // Without a centre the object stays put, though the angles still take up the drag.
  if (!OrbitCenter) return;
  // Pitch first, then yaw about the world's up: the scene files' order, with no roll.
  const glm::quat rotation = glm::angleAxis(glm::radians(rotationX), glm::vec3(0.f, 1.f, 0.f)) *
                             glm::angleAxis(glm::radians(rotationY), glm::vec3(1.f, 0.f, 0.f));
  // At zero angles the object sits OrbitDistance behind the centre along -z; a yaw of 90 moves it
  // to -x.
  transform().SetPositionAndRotation(OrbitCenter->position() + rotation * glm::vec3(0.f, 0.f, -OrbitDistance),
                                     rotation);
}

}  // namespace shelter::game
