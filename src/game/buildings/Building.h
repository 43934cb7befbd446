#pragma once
#include "engine/core/Component.h"

namespace shelter::game {

class Building : public Component {
 public:
  struct BuildingState {
    bool IsBuilt = false;
  };
};

}  // namespace shelter::game
