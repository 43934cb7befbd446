#pragma once
#include "engine/core/Component.h"

namespace shelter::game {

class Chest : public Component {
 public:
  struct ChestState {
    bool Collected = false;
  };
};

}  // namespace shelter::game
