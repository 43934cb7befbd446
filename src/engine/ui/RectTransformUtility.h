#pragma once
// Conversions between screen points and UI rectangles for screen-overlay canvases (no
// camera): what world-space controls and HUD effects need once a camera has turned a
// world point into a screen point.
#include "engine/ui/Rect.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace shelter {

class Application;
class RectTransform;

struct AnchorPair {
  glm::vec2 min{0.f};
  glm::vec2 max{1.f};
};

namespace RectTransformUtility {
// The screen point in `rect`'s local space (origin at its pivot). Always succeeds for
// overlay canvases; kept as a bool for the familiar shape of the call.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screen, glm::vec2& local);
bool RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screen);

// Puts `element`'s pivot over a screen point (a world point already projected by a
// camera). The element keeps its parent; only its position changes.
void PlaceAtScreenPoint(RectTransform& element, glm::vec2 screen);

// The anchors that make a rectangle cover `area` (x, y, width, height in screen pixels
// from the bottom left) of a screen of `screenSize`: what a safe-area fitter applies.
AnchorPair AnchorsForScreenArea(glm::vec4 area, glm::vec2 screenSize);
// The same for the application's current safe area.
AnchorPair SafeAreaAnchors(const Application& app);
}  // namespace RectTransformUtility

}  // namespace shelter
