/*
 * Converts world points to screen or overlay positions and moves a screen point onto the edge of a
 * centred rectangle, as a pointer to an off-screen target needs.
 */
#include "game/utilities/CanvasUtilities.h"

#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

namespace shelter::game {

glm::vec2 CanvasUtilities::ScreenSize() {
  const Camera* camera = Camera::main();
  return camera ? camera->scene().app().screenSize : glm::vec2(0.f);
}

glm::vec2 CanvasUtilities::WorldToPointInOverlayRectangle(const glm::vec3& world, const RectTransform& rect) {
  const Camera* camera = Camera::main();
  if (!camera) return glm::vec2(0.f);
  const glm::vec3 screen = camera->WorldToScreenPoint(world);
  glm::vec2 local(0.f);
  RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, glm::vec2(screen), local);
  return local;
}

glm::vec3 CanvasUtilities::GetScreenPosition(const Camera& camera, const glm::vec3& world) {
  return camera.WorldToScreenPoint(world);
}

bool CanvasUtilities::IsOnScreen(const glm::vec3& p) {
  const glm::vec2 size = ScreenSize();
  // Without a main camera the size is 0, so no point passes.
  return p.z > 0 && p.x > 0 && p.x < size.x && p.y > 0 && p.y < size.y;
}

glm::vec3 CanvasUtilities::ScreenCenter() {
  const glm::vec2 size = ScreenSize();
  return glm::vec3(size.x, size.y, 0.f) / 2.f;
}

// These are half extents from the centre: 1920x1080 with 0.9 gives (864, 486).
glm::vec3 CanvasUtilities::ScreenBounds(float boundsFactor) { return ScreenCenter() * boundsFactor; }

void CanvasUtilities::ScreenPositionToBounds(glm::vec3& p, float& angle, const glm::vec3& c, const glm::vec3& b) {
  p -= c;
  // A point behind the camera projects mirrored, so it is flipped back.
  if (p.z < 0) p = -p;
  angle = std::atan2(p.y, p.x);
  const float m = std::tan(angle);
  // With those bounds, an offset of (1000, 500) has slope 0.5 and lands on (864, 432); (500, 1000)
  // gives (864, 1728), too high, so it becomes (243, 486).
  p = p.x > 0 ? glm::vec3(b.x, b.x * m, 0.f) : glm::vec3(-b.x, -b.x * m, 0.f);
  if (p.y > b.y) {
    p = glm::vec3(b.y / m, b.y, 0.f);
  } else if (p.y < -b.y) {
    p = glm::vec3(-b.y / m, -b.y, 0.f);
  }
  p += c;
}

}  // namespace shelter::game
