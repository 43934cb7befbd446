#pragma once
// A marker that an action is possible here, shown while the control itself is not.
#include "engine/core/Component.h"

namespace shelter::game {

class PossibleActionIndicator : public Component {
 public:
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

}  // namespace shelter::game
