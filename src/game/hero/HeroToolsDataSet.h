#pragma once
// The table of tools and their levels, authoring data on a scene object that the main
// installer hands to the container. Every tool shares the player's one tool level; a level
// past the table reads as its last level.
#include "engine/core/Component.h"
#include "game/hero/HeroToolInfo.h"
#include "game/hero/HeroToolTypeId.h"

#include <unordered_map>
#include <vector>

namespace shelter::game {

class HeroToolsDataSet final : public Component {
 public:
  struct ToolGroup {
    HeroToolTypeId toolType = HeroToolTypeId::Hand;
    // Element i is tool level i.
    std::vector<HeroToolInfo> levels;
  };

  std::vector<ToolGroup> toolGroups;

  // A tool without a group is an authoring error: it is logged (once per tool) and reads
  // as a group without levels.
  const ToolGroup& GetToolGroup(HeroToolTypeId toolType);
  // `level` clamped to the group's levels; a group without levels is logged and reads as
  // a level with no model and no damage.
  const HeroToolInfo& GetToolInfo(HeroToolTypeId toolType, int level);

 private:
  void BuildMap();
  // True the first time a tool is reported in `reported`.
  static bool FirstReport(std::vector<HeroToolTypeId>& reported, HeroToolTypeId toolType);

  // Indices into toolGroups, which authoring fills before the first lookup.
  std::unordered_map<HeroToolTypeId, std::size_t> toolGroupsMap;
  std::vector<HeroToolTypeId> reportedMissing;
  std::vector<HeroToolTypeId> reportedEmpty;
  bool mapBuilt = false;
};

}  // namespace shelter::game
