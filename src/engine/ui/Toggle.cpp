/*
 * Keeps the graphic's enabled flag in step with isOn, updating it before listeners are told of a
 * change.
 */
#include "engine/ui/Toggle.h"

namespace shelter {

void Toggle::Awake() {
  Selectable::Awake();
  ShowState();
}

void Toggle::SetIsOn(bool value) {
  if (isOn == value) return;
  isOn = value;
  ShowState();
  onValueChanged.Invoke(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
  isOn = value;
  ShowState();
}

void Toggle::ShowState() {
  if (Graphic* g = graphic.Get()) g->SetEnabled(isOn);
}

}  // namespace shelter
