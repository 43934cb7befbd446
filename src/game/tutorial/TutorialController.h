#pragma once
#include "engine/core/Component.h"

namespace shelter::game {

class TutorialController : public Component {
 public:
  struct TutorialState {
    bool IsShowed = false;
  };
};

}  // namespace shelter::game
