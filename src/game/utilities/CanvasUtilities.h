#pragma once
// Conversions between the world, the screen and HUD rectangles on the screen-overlay
// canvas. Screen points are pixels from the bottom left; z is the depth in front of the
// camera.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace shelter {
class Camera;
class RectTransform;
}  // namespace shelter

namespace shelter::game {

class CanvasUtilities {
 public:
  // The world point seen by the main camera, in `rect`'s local coordinates.
  static glm::vec2 WorldToPointInOverlayRectangle(const glm::vec3& world, const RectTransform& rect);
  static glm::vec3 GetScreenPosition(const Camera& camera, const glm::vec3& world);
  // Strictly inside the screen and in front of the camera.
  static bool IsOnScreen(const glm::vec3& screenPoint);
  static glm::vec3 ScreenCenter();
  static glm::vec3 ScreenBounds(float boundsFactor);
  // Moves a screen point onto the border of the box of half-size `screenBounds` centred on
  // `screenCenter`, along the line from the centre; `angle` receives the direction.
  static void ScreenPositionToBounds(glm::vec3& screenPosition, float& angle, const glm::vec3& screenCenter,
                                     const glm::vec3& screenBounds);

  // The screen the conversions use: the main camera's application screen.
  static glm::vec2 ScreenSize();
};

}  // namespace shelter::game
