#pragma once
// The balance rules code asks for by name.
#include <string_view>

namespace shelter::game {

class BalanceHelper {
 public:
  // The column under which the balance table can carry tool-upgrade prices.
  static constexpr std::string_view TOOLS_UPGRADE_PRICE_ID = "TOOLS_UPGRADE_PRICE";

  BalanceHelper() = delete;

  // The price of raising the shared tool level from `currentToolsLevel`: 10 per level
  // plus 10, so the first upgrade costs 10. No cap; it saturates instead of overflowing.
  static int GetToolsUpgradePrice(int currentToolsLevel);
};

}  // namespace shelter::game
