/*
 * Follows a pointer drag and draws it as an on-screen stick, with a ring where the press began and
 * a knob under the pointer. Update runs before Draw each frame, as it sets the state that visible
 * and knob read. The outline of highlight_ is drawn whether or not the stick shows.
 */
#include "app/desktop/JoystickOverlay.h"

#include "engine/input/InputState.h"
#include "engine/ui/EventSystem.h"

#include <glm/geometric.hpp>

namespace shelter::app {

void JoystickOverlay::Update(const InputState& input, const EventSystem* events) {
  if (input.GetMouseButtonDown()) {
    // A press on a button belongs to the UI, not to walking.
    dragging_ = !(events && events->IsPointerOverGameObject());
    centre_ = input.mousePosition();
  }
  // A press and release within one frame also ends here, so a quick tap shows no stick.
  if (!input.GetMouseButton() || input.GetMouseButtonUp()) dragging_ = false;
  pointer_ = input.mousePosition();
}

bool JoystickOverlay::visible() const { return dragging_ && glm::length(pointer_ - centre_) >= kShowAfter; }

glm::vec2 JoystickOverlay::knob() const {
  const glm::vec2 d = pointer_ - centre_;
  const float length = glm::length(d);
  // A drag of twice kRadius leaves the knob on the rim, one kRadius from the centre.
  return length > kRadius ? centre_ + d / length * kRadius : pointer_;
}

void JoystickOverlay::Draw(ImDrawList& list, float screenHeight) const {
  if (highlight_) {
    // Flipping y swaps the edges, so max.y gives the top.
    const ImVec2 min(highlight_->min.x - 4.f, screenHeight - highlight_->max.y - 4.f);
    const ImVec2 max(highlight_->max.x + 4.f, screenHeight - highlight_->min.y + 4.f);
    list.AddRect(min, max, IM_COL32(255, 214, 90, 255), 8.f, 0, 4.f);
  }
  if (!visible()) return;
  const ImVec2 c(centre_.x, screenHeight - centre_.y);
  const glm::vec2 k = knob();
  const ImVec2 kn(k.x, screenHeight - k.y);
  list.AddCircleFilled(c, kRadius, IM_COL32(0, 0, 0, 60), 48);
  list.AddCircle(c, kRadius, IM_COL32(255, 255, 255, 170), 48, 4.f);
  list.AddCircleFilled(kn, kRadius * 0.42f, IM_COL32(255, 255, 255, 200), 32);
  list.AddCircle(kn, kRadius * 0.42f, IM_COL32(0, 0, 0, 90), 32, 2.f);
}

}  // namespace shelter::app
