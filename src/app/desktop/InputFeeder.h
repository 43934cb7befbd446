#pragma once
// Turns SDL's events into the engine's raw input between frames: the left mouse button
// or the first finger as the primary pointer (engine points, y up from the bottom left),
// mouse movement as the mouse axes, the arrow keys, Escape and Space, focus and resizes.
// It also answers the window-level keys (F11 full screen, F3 debug drawing) and says when
// the window closes.
#include <SDL.h>
#include <glm/vec2.hpp>

#include <functional>

namespace shelter {
class Application;
class InputState;
}  // namespace shelter

namespace shelter::app {

class InputFeeder {
 public:
  struct Hooks {
    std::function<void()> toggleFullscreen;
    std::function<void()> toggleDebugDraw;
    std::function<void(const SDL_Event&)> controllerEvent;
    // Every game-controller event (axes, buttons, devices): the pad's steering and taps.
    std::function<void(const SDL_Event&, InputState&)> gamepadEvent;
  };

  explicit InputFeeder(Hooks hooks) : hooks_(std::move(hooks)) {}

  // Drains the event queue; false once the window was closed.
  bool Pump(Application& app, InputState& input);
  // One event; false for a close request.
  bool Handle(const SDL_Event& e, Application& app, InputState& input);

  // A window point (y down) as an engine screen point (y up).
  static glm::vec2 ToScreen(float x, float y, const Application& app);

 private:
  void HandleWindow(const SDL_WindowEvent& e, Application& app);
  void HandleKey(const SDL_KeyboardEvent& e, InputState& input);
  void HandleFinger(const SDL_TouchFingerEvent& e, const Application& app, InputState& input);

  Hooks hooks_;
  SDL_FingerID finger_ = 0;
  bool fingerDown_ = false;
  int fingers_ = 0;
};

}  // namespace shelter::app
