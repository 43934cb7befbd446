/*
 * Works out the upgrade price in 64 bits before clamping it to int, so level 3 gives 40 and huge
 * levels cannot wrap.
 */
#include "game/buildings/BalanceHelper.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace shelter::game {

int BalanceHelper::GetToolsUpgradePrice(int currentToolsLevel) {
  const std::int64_t price = 10 * static_cast<std::int64_t>(currentToolsLevel) + 10;
  return static_cast<int>(std::clamp<std::int64_t>(price, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace shelter::game
