#pragma once
// The one tool level shared by every tool, 0-based and unbounded; readers of tool tables
// clamp it to their table.
#include <cstdint>
#include <limits>

namespace shelter::game {

// The level is the same for every tool, so the tools' values are not needed here.
enum class HeroToolTypeId : std::int32_t;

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
