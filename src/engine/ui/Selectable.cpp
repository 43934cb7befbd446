/*
 * Gates pointer events on the control's state before handing them to the virtual hooks.
 * PointerDown sets the pressed flag that Drag requires, and PointerUp clears it even when the
 * control is no longer interactable.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIGroup.h"

namespace shelter {

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic.Reset(GetComponent<Graphic>());
}

bool Selectable::IsInteractable() const {
  return interactable && isActiveAndEnabled() && UIGroup::Effective(gameObject()).interactable;
}

void Selectable::PointerDown(glm::vec2 screen) {
  if (!IsInteractable()) return;
  pressed_ = true;
  OnPointerDown(screen);
}

void Selectable::Drag(glm::vec2 screen) {
  if (!pressed_ || !IsInteractable()) return;
  OnDrag(screen);
}

void Selectable::PointerUp() { pressed_ = false; }

void Selectable::Click() {
  if (!IsInteractable()) return;
  OnClick();
}

}  // namespace shelter
