#include "engine/ui/Toggle.h"

namespace shelter {

void Toggle::SetIsOn(bool value) {
  if (isOn == value) return;
  isOn = value;
  onValueChanged.Invoke(isOn);
}

}  // namespace shelter
