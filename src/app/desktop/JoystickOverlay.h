#pragma once
// The floating joystick the player steers with: while the primary pointer is held after
// a press outside the UI, a ring at the press point and a knob towards the pointer. It
// reads the engine's input, so scripted drags show it too.
#include <glm/vec2.hpp>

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

 private:
  glm::vec2 centre_{0.f};
  glm::vec2 pointer_{0.f};
  bool dragging_ = false;
};

}  // namespace shelter::app
