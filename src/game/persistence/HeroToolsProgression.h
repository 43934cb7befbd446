#pragma once
// The one tool level shared by every tool, 0-based and unbounded; readers of tool tables
// clamp it to their table.
#include "game/hero/HeroToolTypeId.h"

#include <limits>

namespace shelter::game {

class HeroToolsProgression {
 public:
  explicit HeroToolsProgression(int toolsLevel) : toolsLevel(toolsLevel) {}

  int ToolsLevel() const { return toolsLevel; }
  int GetToolLevel(HeroToolTypeId /*toolType*/) const { return toolsLevel; }
  void SetToolsLevel(int level) { toolsLevel = level; }

  // Whether one more level can be had: only the integer's own top stops the shop.
  static bool CanRaise(int level) { return level < std::numeric_limits<int>::max(); }

 private:
  int toolsLevel;
};

}  // namespace shelter::game
