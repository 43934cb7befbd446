/*
 * Drains SDL's event queue and hands each event on by type: keys, mouse and fingers to InputState,
 * focus and size to Application, controller events to the hooks, which may be empty. Pointer
 * positions pass through ToScreen, which relies on the screenSize that HandleWindow updates. The
 * left mouse button and the first finger drive the same pointer.
 */
#include "app/desktop/InputFeeder.h"

#include "engine/core/Application.h"
#include "engine/input/InputState.h"

#include <algorithm>
#include <optional>

namespace shelter::app {
namespace {

std::optional<Key> MapKey(SDL_Keycode key) {
  switch (key) {
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_SPACE: return Key::Space;
    default: return std::nullopt;
  }
}

}  // namespace

// On a screen 720 high, a window y of 100 becomes 620.
glm::vec2 InputFeeder::ToScreen(float x, float y, const Application& app) { return {x, app.screenSize.y - y}; }

bool InputFeeder::Pump(Application& app, InputState& input) {
  SDL_Event e;
  bool open = true;
  // A close request does not end the loop: the rest of the queue is still handled, and the false
  // result is kept.
  while (SDL_PollEvent(&e))
    if (!Handle(e, app, input)) open = false;
  return open;
}

bool InputFeeder::Handle(const SDL_Event& e, Application& app, InputState& input) {
  switch (e.type) {
    case SDL_QUIT: return false;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) return false;
      HandleWindow(e.window, app);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: HandleKey(e.key, input); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Fingers arrive on their own; SDL's copies of them as mouse clicks are dropped.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      input.SetPointer(e.type == SDL_MOUSEBUTTONDOWN,
                       ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y), app));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      input.MovePointer(ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), app));
      // Movement needs the sign flip but not the height: 5 up arrives as yrel -5 and leaves as +5.
      input.AddMouseAxis({static_cast<float>(e.motion.xrel), -static_cast<float>(e.motion.yrel)});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: HandleFinger(e.tfinger, app, input); break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
      // Device events go to both hooks, axis and button events to gamepadEvent alone.
      if (hooks_.controllerEvent) hooks_.controllerEvent(e);
      if (hooks_.gamepadEvent) hooks_.gamepadEvent(e, input);
      break;
    case SDL_CONTROLLERAXISMOTION:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (hooks_.gamepadEvent) hooks_.gamepadEvent(e, input);
      break;
    default: break;
  }
  return true;
}

void InputFeeder::HandleWindow(const SDL_WindowEvent& e, Application& app) {
  switch (e.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: app.NotifyFocus(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: app.NotifyFocus(false); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // At least 1 by 1, so dividing by the size cannot meet a zero.
      app.screenSize = glm::vec2(static_cast<float>(std::max(e.data1, 1)), static_cast<float>(std::max(e.data2, 1)));
      break;
    default: break;
  }
}

void InputFeeder::HandleKey(const SDL_KeyboardEvent& e, InputState& input) {
  // SDL repeats the key-down while a key is held; without this, holding F11 would keep toggling
  // full screen.
  if (e.repeat) return;
  const bool down = e.type == SDL_KEYDOWN;
  if (e.keysym.sym == SDLK_F11) {
    if (down && hooks_.toggleFullscreen) hooks_.toggleFullscreen();
    return;
  }
  if (e.keysym.sym == SDLK_F3) {
    if (down && hooks_.toggleDebugDraw) hooks_.toggleDebugDraw();
    return;
  }
  if (const auto key = MapKey(e.keysym.sym)) input.SetKey(*key, down);
}

// Tracks one finger as the pointer and counts them all. If the tracked finger lifts while another
// stays down, the pointer is released and the other does not take over; the next new touch does.
// On a screen 720 high, a finger y of 0.25 is 180 from the top, so the point's y is 540.
void InputFeeder::HandleFinger(const SDL_TouchFingerEvent& e, const Application& app, InputState& input) {
  // Finger coordinates are normalised to the window, y down.
  const glm::vec2 point = ToScreen(e.x * app.screenSize.x, e.y * app.screenSize.y, app);
  if (e.type == SDL_FINGERDOWN) {
    ++fingers_;
    if (!fingerDown_) {
      fingerDown_ = true;
      finger_ = e.fingerId;
      input.SetPointer(true, point);
    }
  } else if (e.type == SDL_FINGERUP) {
    // Stops at 0 in case a finger lifts whose press was not counted.
    fingers_ = std::max(fingers_ - 1, 0);
    if (fingerDown_ && e.fingerId == finger_) {
      fingerDown_ = false;
      input.SetPointer(false, point);
    }
  } else if (fingerDown_ && e.fingerId == finger_) {
    input.MovePointer(point);
  }
  input.SetTouchCount(fingers_);
}

}  // namespace shelter::app
