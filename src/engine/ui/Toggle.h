#pragma once
// An on/off switch: a tap flips it. onValueChanged carries the new state and is raised
// only when the state really changes.
#include "engine/core/Callback.h"
#include "engine/ui/Selectable.h"

namespace shelter {

class Toggle : public Selectable {
 public:
  bool isOn = false;
  Multicast<bool> onValueChanged;

  void SetIsOn(bool value);
  // Shows a state that came from elsewhere (a stored preference) without echoing it back.
  void SetIsOnWithoutNotify(bool value) { isOn = value; }

 protected:
  void OnClick() override { SetIsOn(!isOn); }
};

}  // namespace shelter
