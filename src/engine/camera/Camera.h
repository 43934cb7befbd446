#pragma once
// A perspective camera looking along its object's +Z with +Y up. Screen points are pixels
// from the bottom left of Application::screenSize; a screen point's z is the depth in
// front of the camera (negative behind it).
#include "engine/core/Component.h"
#include "engine/core/Geometry.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace shelter {

class Camera : public Component {
 public:
  ~Camera() override;

  float fieldOfView = 60.f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.f;
  // The camera Camera::main() prefers; without one, the first enabled camera serves.
  bool isMain = false;

  static Camera* main();

  glm::vec2 pixelSize() const;
  float aspect() const;

  // Right-handed view space looking down -Z, as the renderer expects.
  glm::mat4 worldToCameraMatrix() const;
  glm::mat4 projectionMatrix() const;

  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
  // x, y in pixels (or 0..1 for the viewport), z the depth in front of the camera.
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
  glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
  Ray ScreenPointToRay(const glm::vec2& screen) const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace shelter
