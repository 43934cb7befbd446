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

  float fieldOfView = 60.f;  // vertical, degrees, at keepWidthAspect or wider
  // A screen narrower than this aspect (width / height) sees the same world width as one
  // of this aspect would, by a wider vertical angle: an upright phone shows what a
  // landscape one shows across, not a slice of it. 0 keeps fieldOfView at every aspect.
  float keepWidthAspect = 0.f;
  // The widest vertical angle that keeping the width may reach, degrees: past it things
  // get too small to see (and perspective too strong), so a very tall screen shows a
  // little less across instead.
  float maxFieldOfView = 179.f;
  // While keeping the width widens the view, the subject (the hero: a point and the one
  // `subjectHeight` above it) stays at least `minSubjectShare` of the screen height tall:
  // the view widens only as far as that allows. Null or 0: no such limit.
  Transform* subject = nullptr;
  float subjectHeight = 1.8f;
  float minSubjectShare = 0.f;
  // Where what the camera looks at sits on a screen widened to keep the width, as a share
  // of the screen height from the bottom, once widened to maxFieldOfView (in between, in
  // proportion): below the middle, the extra height shows what lies ahead rather than
  // the ground at the camera's feet. 0.5 keeps it centred.
  float narrowAimHeight = 0.5f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.f;
  // The camera Camera::main() prefers; without one, the first enabled camera serves.
  bool isMain = false;

  static Camera* main();

  glm::vec2 pixelSize() const;
  float aspect() const;
  // The vertical angle used this frame, degrees: fieldOfView fitted to the screen's aspect.
  float verticalFieldOfView() const;
  // Where the view's axis crosses the screen this frame, as a share of its height.
  float aimHeight() const;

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

 private:
  float SubjectLimit() const;
};

}  // namespace shelter
