#pragma once
// An in-world preview of an action, shown together with the action's control.
#include "engine/core/Component.h"

namespace shelter::game {

class ActionPreview : public Component {
 public:
  bool IsShown() const { return isShown; }
  virtual void SetVisibility(float val, bool isShowing) = 0;

 protected:
  bool isShown = false;
};

}  // namespace shelter::game
