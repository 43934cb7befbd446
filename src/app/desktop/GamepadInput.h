#pragma once
// A game controller as a second pair of hands: the left stick and the D-pad steer as the
// arrow keys do; the shoulder buttons move a highlight between the buttons of the world
// control the hero stands at (the one of the activator he touches); the south button taps
// the highlighted button, or the tutorial bubble while it shows; Start opens and closes
// the settings panel as Escape does. Every press becomes the same raw input a finger or a
// key gives, so the game cannot tell the pad from a player's hand. Controllers plugged in
// during play are opened as they arrive, so they steer at once.
#include "engine/ui/Rect.h"

#include <SDL.h>

#include <array>
#include <optional>
#include <vector>

namespace shelter {
class Button;
class GameObject;
class InputState;
class Scene;
}  // namespace shelter

namespace shelter::game {
class UIInteractiveObjectActivator;
}

namespace shelter::app {

class GamepadInput {
 public:
  // Stick travel (of 32767) past which it counts as pushed along that axis.
  static constexpr int kDeadZone = 12000;

  // Opens the controllers already connected when `open` (a front end with SDL's game
  // controller subsystem started); tests feed events without any.
  explicit GamepadInput(bool open);
  ~GamepadInput();
  GamepadInput(const GamepadInput&) = delete;
  GamepadInput& operator=(const GamepadInput&) = delete;

  // A controller event (axis, button, device); false for any other event.
  bool Handle(const SDL_Event& e, InputState& input);
  // Where the highlighted button of the focused control is on the screen, to draw it.
  std::optional<Rect> Highlighted(Scene& scene);
  std::size_t openCount() const { return open_.size(); }

 private:
  enum Dir { Left, Right, Up, Down, DirCount };
  void Button(const SDL_ControllerButtonEvent& e, InputState& input);
  void Axis(const SDL_ControllerAxisEvent& e, InputState& input);
  void Device(const SDL_ControllerDeviceEvent& e);
  void Steer(InputState& input);
  void Tap(InputState& input, glm::vec2 point);
  // The buttons of the focused world control, in hierarchy order; none without one.
  const std::vector<shelter::Button*>& FocusedButtons(Scene& scene);
  void PressSouth(InputState& input);

  std::array<bool, DirCount> stick_{};
  std::array<bool, DirCount> pad_{};
  std::array<bool, DirCount> held_{};  // what this pad holds of the arrow keys
  std::vector<SDL_GameController*> open_;
  std::vector<shelter::Button*> buttons_;
  std::vector<game::UIInteractiveObjectActivator*> activators_;
  const GameObject* focused_ = nullptr;
  int highlight_ = 0;
  bool subsystem_ = false;
};

}  // namespace shelter::app
