/*
 * Gathers raw input between frames and turns it into one frame's stable values in BeginFrame.
 * Setters tell the observer before they touch the raw state, so it also sees repeats that change
 * nothing.
 */
#include "engine/input/InputState.h"

namespace shelter {

void InputState::SetPointer(bool pressed, glm::vec2 position) {
  if (observer_) observer_->OnPointer(pressed, position);
  rawPosition_ = position;
  // An edge needs a change of the held state: a second pressed call while held moves the pointer
  // but gives no new down edge.
  if (pressed && !rawHeld_) rawPressed_ = true;
  if (!pressed && rawHeld_) rawReleased_ = true;
  rawHeld_ = pressed;
}

void InputState::MovePointer(glm::vec2 position) {
  if (observer_) observer_->OnPointerMove(position);
  rawPosition_ = position;
}

void InputState::AddMouseAxis(glm::vec2 delta) {
  if (observer_) observer_->OnMouseAxis(delta);
  rawAxis_ += delta;
}

void InputState::SetTouchCount(int count) {
  if (observer_) observer_->OnTouchCount(count);
  rawTouchCount_ = count;
}

void InputState::SetKey(Key key, bool held) {
  if (observer_) observer_->OnKey(key, held);
  const auto i = static_cast<std::size_t>(key);
  if (held && !rawKeys_[i]) rawKeyPressed_[i] = true;
  if (!held && rawKeys_[i]) rawKeyReleased_[i] = true;
  rawKeys_[i] = held;
}

void InputState::BeginFrame() {
  down_ = rawPressed_;
  up_ = rawReleased_;
  held_ = rawHeld_;
  rawPressed_ = rawReleased_ = false;
  lastPosition_ = position_;
  position_ = rawPosition_;
  // A press starts with no delta: a touch at (500, 300) after a last position of (10, 10) would
  // otherwise read as a drag of (490, 290).
  delta_ = down_ ? glm::vec2(0.f) : position_ - lastPosition_;
  axis_ = rawAxis_;
  rawAxis_ = glm::vec2(0.f);
  // A negative raw count means none was fed, so the pointer stands in; the release frame still
  // counts as one touch.
  touchCount_ = rawTouchCount_ >= 0 ? rawTouchCount_ : (held_ || up_ ? 1 : 0);
  for (std::size_t i = 0; i < kKeys; ++i) {
    keysDown_[i] = rawKeyPressed_[i];
    keysUp_[i] = rawKeyReleased_[i];
    keys_[i] = rawKeys_[i];
    rawKeyPressed_[i] = rawKeyReleased_[i] = false;
  }
}

}  // namespace shelter
