#include "game/hud/CanvasTransformsContainer.h"

#include "engine/camera/Camera.h"
#include "engine/ui/RectTransform.h"

namespace shelter::game {

glm::vec3 CanvasTransformsContainer::StarsWorldTargetPosition() const {
  const Camera* camera = Camera::main();
  if (!starsPivot || !camera) return glm::vec3(0.f);
  // The canvas is a screen overlay: the pivot's point is already a screen point.
  const Rect r = starsPivot->ScreenRect();
  const glm::vec2 screen = r.min + (r.max - r.min) * starsPivot->pivot;
  return camera->ScreenToWorldPoint(glm::vec3(screen, depth));
}

}  // namespace shelter::game
