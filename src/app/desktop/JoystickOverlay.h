#pragma once
// The floating joystick the player steers with: while the primary pointer is held after
// a press outside the UI, a ring at the press point and a knob towards the pointer. It
// reads the engine's input, so scripted drags show it too. It also rings the button a
// game controller has highlighted, the pad's counterpart of a finger over it.
#include "engine/ui/Rect.h"

#include <glm/vec2.hpp>

#include <optional>

#include <imgui.h>

namespace shelter {
class InputState;
class EventSystem;
}  // namespace shelter

namespace shelter::app {

class JoystickOverlay {
 public:
  static constexpr float kRadius = 70.f;
  // Drags shorter than this are taps, and show nothing.
  static constexpr float kShowAfter = 6.f;

  // After each frame, with that frame's input.
  void Update(const InputState& input, const EventSystem* events);
  bool visible() const;
  glm::vec2 centre() const { return centre_; }
  // Where the knob sits: towards the pointer, at most kRadius from the centre.
  glm::vec2 knob() const;
  void Draw(ImDrawList& list, float screenHeight) const;
  // Screen pixels from the bottom left; none hides the ring.
  void SetPadHighlight(std::optional<Rect> rect) { highlight_ = rect; }

 private:
  std::optional<Rect> highlight_;
  glm::vec2 centre_{0.f};
  glm::vec2 pointer_{0.f};
  bool dragging_ = false;
};

}  // namespace shelter::app
