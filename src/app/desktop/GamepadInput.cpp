/*
 * Turns SDL controller events into key and pointer calls on InputState. Stick and D-pad events set
 * direction flags, which Steer merges into arrow keys; the other buttons act once, on the press.
 * The shoulder buttons, the south button and Highlighted share FocusedButtons, which rescans the
 * scene on each call and keeps highlight_ within the list, so drawing and tapping agree on the
 * button. Device keeps open_ in step with controllers that come and go.
 */
#include "app/desktop/GamepadInput.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/InputState.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/IUIWorldControl.h"
#include "game/buildings/UIInteractiveObjectActivator.h"
#include "game/tutorial/TutorialBubble.h"

#include <algorithm>

namespace shelter::app {
namespace {

// Indexed by Dir, so the order must stay the same as in that enum.
constexpr Key kArrow[] = {Key::Left, Key::Right, Key::Up, Key::Down};

// The bubble's own button while it shows: the south button taps it first, as a player
// taps the bubble before anything else.
const RectTransform* ShownBubble(Scene& scene) {
  const auto* bubble = scene.FindObjectOfType<game::TutorialBubble>();
  // A disabled or inactive bubble counts as none, and PressSouth then goes on to the focused
  // control.
  if (!bubble || !bubble->isActiveAndEnabled()) return nullptr;
  const auto* button = bubble->gameObject().GetComponentInChildren<shelter::Button>();
  const GameObject& target = button ? button->gameObject() : bubble->gameObject();
  return target.GetComponent<RectTransform>();
}

}  // namespace

GamepadInput::GamepadInput(bool open) {
  if (!open) return;
  // SDL counts the starts of a subsystem, so the destructor quits it once, and only if this start
  // succeeded.
  subsystem_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!subsystem_) return;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (!SDL_IsGameController(i)) continue;
    if (SDL_GameController* c = SDL_GameControllerOpen(i)) open_.push_back(c);
  }
}

GamepadInput::~GamepadInput() {
  // Controllers are closed while the subsystem still runs, so this comes before the quit.
  for (SDL_GameController* c : open_) SDL_GameControllerClose(c);
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool GamepadInput::Handle(const SDL_Event& e, InputState& input) {
  switch (e.type) {
    case SDL_CONTROLLERAXISMOTION: Axis(e.caxis, input); return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: Button(e.cbutton, input); return true;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED: Device(e.cdevice); return true;
    default: return false;
  }
}

void GamepadInput::Device(const SDL_ControllerDeviceEvent& e) {
  if (!subsystem_) return;
  if (e.type == SDL_CONTROLLERDEVICEADDED) {
    // `which` is the device index here; SDL sends this for controllers present at start
    // too, which are open already.
    SDL_GameController* c = SDL_GameControllerOpen(e.which);
    if (!c) return;
    // Opening a controller twice gives the same pointer with its reference count raised. The
    // search finds it, and the close drops just the extra reference.
    if (std::find(open_.begin(), open_.end(), c) != open_.end()) {
      SDL_GameControllerClose(c);  // one open is enough
      return;
    }
    open_.push_back(c);
    Log::Infof("Game controller connected: {}", SDL_GameControllerName(c));
    return;
  }
  // `which` is the instance id when a controller goes.
  const auto gone = std::find_if(open_.begin(), open_.end(), [&](SDL_GameController* c) {
    return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == e.which;
  });
  if (gone == open_.end()) return;
  SDL_GameControllerClose(*gone);
  open_.erase(gone);
}

void GamepadInput::Axis(const SDL_ControllerAxisEvent& e, InputState& input) {
  const int v = e.value;
  if (e.axis == SDL_CONTROLLER_AXIS_LEFTX) {
    // Each event sets both directions, so a swing from -20000 to 20000 releases Left and presses
    // Right. A value of exactly 12000 either way still counts as centred.
    stick_[Left] = v < -kDeadZone;
    stick_[Right] = v > kDeadZone;
  } else if (e.axis == SDL_CONTROLLER_AXIS_LEFTY) {
    // SDL's y grows downwards: pushing the stick away is negative, the way up the screen.
    stick_[Up] = v < -kDeadZone;
    stick_[Down] = v > kDeadZone;
  } else {
    return;
  }
  Steer(input);
}

void GamepadInput::Steer(InputState& input) {
  for (int d = 0; d < DirCount; ++d) {
    // A key stays down while either the stick or the D-pad asks for it. Only changes are sent: a
    // stick going from 15000 to 20000 sends nothing, and a centred stick does not release an arrow
    // held on the keyboard.
    const bool want = stick_[d] || pad_[d];
    if (want == held_[d]) continue;
    held_[d] = want;
    input.SetKey(kArrow[d], want);
  }
}

void GamepadInput::Tap(InputState& input, glm::vec2 point) {
  // Down and up before the next frame: one completed tap, as the scripted click is.
  input.SetPointer(true, point);
  input.SetPointer(false, point);
}

void GamepadInput::Button(const SDL_ControllerButtonEvent& e, InputState& input) {
  const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
  switch (e.button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: pad_[Left] = down; return Steer(input);
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: pad_[Right] = down; return Steer(input);
    case SDL_CONTROLLER_BUTTON_DPAD_UP: pad_[Up] = down; return Steer(input);
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: pad_[Down] = down; return Steer(input);
    default: break;
  }
  // Releases end here: the actions below send their down and up together, so nothing is left to
  // undo.
  if (!down) return;
  Scene& scene = input.scene();
  switch (e.button) {
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: {
      // Called before the step because it may reset or wrap highlight_.
      const auto count = static_cast<int>(FocusedButtons(scene).size());
      if (count == 0) return;
      const int step = e.button == SDL_CONTROLLER_BUTTON_RIGHTSHOULDER ? 1 : -1;
      // Adding count keeps a step left from 0 in range: with 3 buttons, -1 % 3 is -1, and (-1 + 3)
      // % 3 is 2.
      highlight_ = ((highlight_ + step) % count + count) % count;
      return;
    }
    case SDL_CONTROLLER_BUTTON_A: return PressSouth(input);
    case SDL_CONTROLLER_BUTTON_START:
      input.SetKey(Key::Escape, true);
      input.SetKey(Key::Escape, false);
      return;
    default: return;
  }
}

void GamepadInput::PressSouth(InputState& input) {
  Scene& scene = input.scene();
  if (const RectTransform* bubble = ShownBubble(scene)) return Tap(input, bubble->ScreenCenter());
  const auto& buttons = FocusedButtons(scene);
  if (buttons.empty()) return;
  const shelter::Button* target = buttons[static_cast<std::size_t>(highlight_) % buttons.size()];
  if (const auto* rect = target->GetComponent<RectTransform>()) Tap(input, rect->ScreenCenter());
}

// Rebuilds buttons_ and returns a reference to it, so a result holds only until the next call. The
// first touched, enabled activator that has a world control decides the focus.
const std::vector<shelter::Button*>& GamepadInput::FocusedButtons(Scene& scene) {
  buttons_.clear();
  const GameObject* control = nullptr;
  activators_.clear();
  scene.FindObjectsOfType(activators_);
  for (const game::UIInteractiveObjectActivator* a : activators_) {
    if (!a->IsTouched() || !a->isActiveAndEnabled()) continue;
    if (game::IUIWorldControl* c = a->CurrentWorldControl()) {
      control = &c->CurrentTransform().gameObject();
      break;
    }
  }
  // Reaching another control, or leaving one, puts the highlight back on the first button.
  // focused_ serves only for this comparison.
  if (control != focused_) {
    focused_ = control;
    highlight_ = 0;
  }
  if (!control) return buttons_;
  control->GetComponentsInChildren(buttons_);
  std::erase_if(buttons_, [](const shelter::Button* b) { return !b->IsInteractable(); });
  // The list can shrink between calls: highlight 2 with two buttons left wraps to 0. An empty list
  // is skipped, as the remainder would divide by zero.
  if (!buttons_.empty()) highlight_ %= static_cast<int>(buttons_.size());
  return buttons_;
}

std::optional<Rect> GamepadInput::Highlighted(Scene& scene) {
  if (open_.empty()) return std::nullopt;
  const auto& buttons = FocusedButtons(scene);
  if (buttons.empty()) return std::nullopt;
  // No wrapping is needed here, since FocusedButtons has just brought highlight_ into range.
  const auto* rect = buttons[static_cast<std::size_t>(highlight_)]->GetComponent<RectTransform>();
  if (!rect) return std::nullopt;
  return rect->ScreenRect();
}

}  // namespace shelter::app
