#include "game/hero/PlayerInput.h"

#include "engine/core/Scene.h"
#include "engine/input/InputState.h"
#include "engine/ui/EventSystem.h"

#include <glm/geometric.hpp>

namespace shelter::game {
namespace {

glm::vec3 ScreenPoint(const glm::vec2& p) { return {p.x, p.y, 0.f}; }

}  // namespace

void PlayerInput::Start() { eventSystem = scene().FindSystem<EventSystem>(); }

void PlayerInput::Update() {
  // While the game is paused the pointer and the keys belong to the settings panel: the
  // intention holds as it was, so nothing starts or breaks off until the game goes on.
  if (scene().time().stopped()) return;
  const InputState& input = scene().System<InputState>();
  ReadPress(input);
  ReadRelease(input);
  if (!ReadPointer(input)) return;
  ReadKeys(input);
}

bool PlayerInput::PointerOverUi() const { return eventSystem && eventSystem->IsPointerOverGameObject(); }

void PlayerInput::ReadPress(const InputState& input) {
  if (!input.GetMouseButtonDown()) return;
  // A press on a button still moves the joystick's centre, so a drag off a button steers;
  // only the tap timer ignores it.
  if (!PointerOverUi()) lastPressTime = scene().time().time();
  touchStartPosition = ScreenPoint(input.mousePosition());
}

void PlayerInput::ReadRelease(const InputState& input) {
  if (!input.GetMouseButtonUp()) return;
  const float held = scene().time().time() - lastPressTime;
  const float moved = glm::distance(ScreenPoint(input.mousePosition()), touchStartPosition);
  if (held < FastTapTime && moved < FastTapMaxDelta) OnAttackPressed.Invoke();
}

bool PlayerInput::ReadPointer(const InputState& input) {
  if (!input.GetMouseButton()) {
    moveIntention = glm::vec3(0.f);
    return true;
  }
  const glm::vec2 d = input.mousePosition() - glm::vec2(touchStartPosition.x, touchStartPosition.y);
  const float length = glm::length(d);
  // Back on the centre there is no direction: keep the last one for this frame.
  if (length < kMinDragLength) return false;
  const glm::vec2 n = d / length;
  controlDirection = glm::vec3(n.x, 0.f, n.y);
  moveIntention = controlDirection;
  return true;
}

void PlayerInput::ReadKeys(const InputState& input) {
  const float x = input.GetKey(Key::Right) ? 1.f : input.GetKey(Key::Left) ? -1.f : 0.f;
  const float z = input.GetKey(Key::Down) ? -1.f : input.GetKey(Key::Up) ? 1.f : 0.f;
  if (x == 0.f && z == 0.f) return;
  moveIntention = glm::vec3(x, 0.f, z);
}

}  // namespace shelter::game
