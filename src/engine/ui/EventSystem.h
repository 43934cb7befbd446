#pragma once
// Pointer input for the UI. The pointer hits the topmost graphic under it that is a
// raycast target (canvases by sortingOrder, then draw order: later siblings and children
// lie above). A group with blocksRaycasts false lets the pointer through its subtree;
// a group with interactable false still catches it (nothing below is reached) but its
// controls ignore it. The control that takes a hit is the first Button, Toggle or Slider
// on the hit object or above it.
//
// It reads InputState in BeginFrame, right after the input system turns the raw input
// into this frame's edges and before any Update: a press remembers the control under the
// pointer, a release over the same control clicks it once (so a press on one button and a
// release on another clicks neither), and a slider follows the pointer while held. The hit
// tests use the rectangles as the previous frame's UI pass left them, which is what the
// player saw.
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

#include <glm/vec2.hpp>

#include <string_view>

namespace shelter {

class Graphic;
class RectTransform;
class Selectable;

struct UIRaycastHit {
  GameObject* object = nullptr;
  Graphic* graphic = nullptr;
  // The control that takes the hit, if any, whether or not it is interactable now.
  Selectable* selectable = nullptr;
  explicit operator bool() const { return object != nullptr; }
};

class EventSystem final : public SceneSystem {
 public:
  explicit EventSystem(Scene& scene) : SceneSystem(scene) {}
  int Order() const override { return -90; }  // after InputState (-100)
  void BeginFrame() override;

  UIRaycastHit Raycast(glm::vec2 screen) const;
  // Whether the primary pointer, while it touches the screen (held, or pressed or
  // released this frame), is over a raycast-target UI element. A phone has no hover, so a
  // pointer that is not touching is over nothing.
  bool IsPointerOverGameObject() const;

  // Scripted input: a complete tap at a screen point, at once. True when an interactable
  // control took it.
  bool TapAt(glm::vec2 screen);
  // Taps the centre of an element, as a player would (whatever lies on top gets it).
  bool Click(GameObject& element);
  // The same by object path from the top level ("HUD/Canvas/Button"); logs a missing one.
  bool Click(std::string_view path);
  // The centre of an element's screen rectangle; false (and logged) without a RectTransform.
  static bool ScreenCenter(const GameObject& element, glm::vec2& out);

  Selectable* pressed() const { return pressed_.Get(); }

 private:
  void Press(glm::vec2 screen);
  void Release(glm::vec2 screen);

  WeakRef<Selectable> pressed_;
};

}  // namespace shelter
