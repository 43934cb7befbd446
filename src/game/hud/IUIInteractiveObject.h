#pragma once

namespace shelter::game {

class IUIWorldControl;

// An object that offers a world control while the hero stands next to it.
class IUIInteractiveObject {
 public:
  virtual ~IUIInteractiveObject() = default;
  // The control to show now, filled with the owner's current data and active. Never asked
  // while the activator already holds this owner's control. Null only on broken data.
  virtual IUIWorldControl* GetUIWorldControl() = 0;
  // The activator no longer needs the control: destroy or deactivate it.
  virtual void DisposeUIWorldControl() = 0;
  // Whether the owner offers its action at all right now.
  virtual bool IsAvailable() = 0;
};

}  // namespace shelter::game
