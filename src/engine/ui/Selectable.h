#pragma once
// Base of the controls the pointer operates (buttons, toggles, sliders). The event system
// calls the pointer hooks; a control takes them only while IsInteractable().
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

#include <glm/vec2.hpp>

namespace shelter {

class Selectable : public Component {
 public:
  bool interactable = true;
  // The graphic the front end tints for the control's state; the control's own graphic
  // when none is set.
  WeakRef<Graphic> targetGraphic;

  void Awake() override;

  // Its own flag, active and enabled, and every group above it interactable.
  bool IsInteractable() const;
  // Held down by the pointer right now (the front end shows the pressed tint).
  bool isPressed() const { return pressed_; }

  // ---- called by the event system -------------------------------------------------
  void PointerDown(glm::vec2 screen);
  void Drag(glm::vec2 screen);
  void PointerUp();
  // A completed tap on this control.
  void Click();

 protected:
  virtual void OnPointerDown(glm::vec2 /*screen*/) {}
  virtual void OnDrag(glm::vec2 /*screen*/) {}
  virtual void OnClick() {}

 private:
  bool pressed_ = false;
};

}  // namespace shelter
