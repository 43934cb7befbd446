#pragma once
// An on/off switch: a tap flips it. onValueChanged carries the new state and is raised
// only when the state really changes. The optional `graphic` (a check mark) is shown
// while the toggle is on and hidden while it is off, however the state was set.
#include "engine/core/Callback.h"
#include "engine/ui/Selectable.h"

namespace shelter {

class Toggle : public Selectable {
 public:
  bool isOn = false;
  WeakRef<Graphic> graphic;
  Multicast<bool> onValueChanged;

  void Awake() override;

  void SetIsOn(bool value);
  // Shows a state that came from elsewhere (a stored preference) without echoing it back.
  void SetIsOnWithoutNotify(bool value);

 protected:
  void OnClick() override { SetIsOn(!isOn); }

 private:
  void ShowState();
};

}  // namespace shelter
