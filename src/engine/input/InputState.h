#pragma once
// The input of one frame, as the game reads it. The desktop front end or the scripted
// input fills the "raw" side between frames; BeginFrame (run by the scene at the start of
// each frame) turns it into this frame's edges (down / up this frame) and deltas.
// Screen points are pixels with the origin at the bottom left, y up.
#include "engine/core/Scene.h"

#include <glm/vec2.hpp>

#include <array>
#include <cstdint>

namespace shelter {

enum class Key : std::uint8_t { Left, Right, Up, Down, Escape, Space, Count };

// Sees every raw input the front end or the script feeds, in order (a session recorder).
class RawInputObserver {
 public:
  virtual ~RawInputObserver() = default;
  virtual void OnPointer(bool pressed, glm::vec2 position) = 0;
  virtual void OnPointerMove(glm::vec2 position) = 0;
  virtual void OnKey(Key key, bool held) = 0;
  virtual void OnMouseAxis(glm::vec2 delta) = 0;
  virtual void OnTouchCount(int count) = 0;
};

class InputState final : public SceneSystem {
 public:
  explicit InputState(Scene& scene) : SceneSystem(scene) {}
  int Order() const override { return -100; }  // before every other system
  void BeginFrame() override;

  // ---- fed by the front end / script, between frames -------------------------------
  void SetPointer(bool pressed, glm::vec2 position);
  void MovePointer(glm::vec2 position);
  void SetKey(Key key, bool held);
  void AddMouseAxis(glm::vec2 delta);
  void SetTouchCount(int count);
  // At most one observer; null removes it.
  void SetObserver(RawInputObserver* observer) { observer_ = observer; }

  // ---- read by the game, during a frame ---------------------------------------------
  // The primary pointer (left mouse button or the first touch).
  bool GetMouseButtonDown() const { return down_; }
  bool GetMouseButtonUp() const { return up_; }
  bool GetMouseButton() const { return held_; }
  glm::vec2 mousePosition() const { return position_; }
  glm::vec2 pointerDelta() const { return delta_; }
  int touchCount() const { return touchCount_; }
  bool GetKey(Key key) const { return keys_[static_cast<std::size_t>(key)]; }
  bool GetKeyDown(Key key) const { return keysDown_[static_cast<std::size_t>(key)]; }
  bool GetKeyUp(Key key) const { return keysUp_[static_cast<std::size_t>(key)]; }
  // Mouse movement this frame, like the "Mouse X" / "Mouse Y" axes.
  glm::vec2 mouseAxis() const { return axis_; }

 private:
  static constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Count);
  RawInputObserver* observer_ = nullptr;
  // Raw side: presses and releases seen since the last frame, so a press and release
  // between two frames still produces a down edge and an up edge.
  bool rawHeld_ = false;
  bool rawPressed_ = false;
  bool rawReleased_ = false;
  glm::vec2 rawPosition_{0.f};
  glm::vec2 rawAxis_{0.f};
  int rawTouchCount_ = -1;
  std::array<bool, kKeys> rawKeys_{};
  std::array<bool, kKeys> rawKeyPressed_{};
  std::array<bool, kKeys> rawKeyReleased_{};

  bool held_ = false;
  bool down_ = false;
  bool up_ = false;
  glm::vec2 position_{0.f};
  glm::vec2 lastPosition_{0.f};
  glm::vec2 delta_{0.f};
  glm::vec2 axis_{0.f};
  int touchCount_ = 0;
  std::array<bool, kKeys> keys_{};
  std::array<bool, kKeys> keysDown_{};
  std::array<bool, kKeys> keysUp_{};
};

}  // namespace shelter
