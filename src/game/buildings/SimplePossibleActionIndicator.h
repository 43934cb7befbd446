#pragma once
// The indicator as a plain object switched on and off.
#include "game/buildings/PossibleActionIndicator.h"

namespace shelter::game {

class SimplePossibleActionIndicator final : public PossibleActionIndicator {
 public:
  void Show() override;
  void Hide() override;
};

}  // namespace shelter::game
