#pragma once
// The one tool level shared by every tool, 0-based and unbounded; readers of tool tables
// clamp it to their table.
#include "game/hero/HeroToolTypeId.h"

namespace shelter::game {

class HeroToolsProgression {
 public:
  explicit HeroToolsProgression(int toolsLevel) : toolsLevel(toolsLevel) {}

  int ToolsLevel() const { return toolsLevel; }
  int GetToolLevel(HeroToolTypeId /*toolType*/) const { return toolsLevel; }
  void SetToolsLevel(int level) { toolsLevel = level; }

 private:
  int toolsLevel;
};

}  // namespace shelter::game
