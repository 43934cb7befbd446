#pragma once

namespace shelter {
class Transform;
}

namespace shelter::game {

// A control shown over a world object in the screen-space container of world controls.
class IUIWorldControl {
 public:
  virtual ~IUIWorldControl() = default;
  // The control's root UI object; the activator re-parents it and places it each frame.
  virtual Transform& CurrentTransform() = 0;
  // `val` is the fade level in [0, 1]; `isShowing` is true while fading in or fully shown,
  // and the control accepts taps only then.
  virtual void SetVisibility(float val, bool isShowing) = 0;
};

}  // namespace shelter::game
