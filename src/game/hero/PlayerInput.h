#pragma once
// The player's pointer and arrow keys as one movement intention. The pointer is a floating
// joystick: the press point is the centre and the direction to the pointer, whatever its
// length, is the intention. A short, small press-and-release is a tap. Held arrow keys
// override the pointer.
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "game/hero/IInputProvider.h"

#include <glm/vec3.hpp>

namespace shelter {
class EventSystem;
class InputState;
}  // namespace shelter

namespace shelter::game {

class PlayerInput final : public Component, public IInputProvider {
 public:
  static constexpr float kMinDragLength = 0.01f;

  // Editor-set.
  float FastTapTime = 0.3f;
  float FastTapMaxDelta = 50.f;
  Multicast<> OnAttackPressed;

  glm::vec3 MoveIntention() const override { return moveIntention; }

  void Start() override;
  void Update() override;

 private:
  void ReadPress(const InputState& input);
  void ReadRelease(const InputState& input);
  // False when the drag is too short to have a direction: the frame ends there.
  bool ReadPointer(const InputState& input);
  void ReadKeys(const InputState& input);
  bool PointerOverUi() const;

  glm::vec3 moveIntention{0.f};
  glm::vec3 touchStartPosition{0.f};
  glm::vec3 controlDirection{0.f};
  float lastPressTime = -1.f;
  EventSystem* eventSystem = nullptr;
};

}  // namespace shelter::game
