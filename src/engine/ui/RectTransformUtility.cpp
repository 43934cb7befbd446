/*
 * Forwards point queries to RectTransform and turns pixel areas into normalised anchors.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/core/Application.h"
#include "engine/ui/RectTransform.h"

namespace shelter::RectTransformUtility {

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screen, glm::vec2& local) {
  local = rect.ScreenToLocalPoint(screen);
  return true;
}

bool RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screen) { return rect.ContainsScreenPoint(screen); }

void PlaceAtScreenPoint(RectTransform& element, glm::vec2 screen) { element.SetScreenPosition(screen); }

// Divides both corners by the screen size: an area at (0, 50) of 1000 by 1900 on a 1000 by 2000
// screen gives (0, 0.025) and (1, 0.975).
AnchorPair AnchorsForScreenArea(glm::vec4 area, glm::vec2 screenSize) {
  // A screen without extent would divide by zero, so the default pair spanning the whole parent is
  // returned.
  if (screenSize.x <= 0.f || screenSize.y <= 0.f) return {};
  return {glm::vec2(area.x, area.y) / screenSize, glm::vec2(area.x + area.z, area.y + area.w) / screenSize};
}

AnchorPair SafeAreaAnchors(const Application& app) { return AnchorsForScreenArea(app.SafeArea(), app.screenSize); }

}  // namespace shelter::RectTransformUtility
