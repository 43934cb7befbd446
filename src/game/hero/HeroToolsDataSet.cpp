/*
 * Looks up a tool's group and level, falling back to shared empty values so callers always get a
 * valid reference. The first lookup indexes the groups by tool; GetToolInfo goes through
 * GetToolGroup, then picks the level. Each kind of authoring error has its own list of tools
 * already reported, which keeps per-frame lookups from flooding the log.
 */
#include "game/hero/HeroToolsDataSet.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace shelter::game {
namespace {

const HeroToolsDataSet::ToolGroup& EmptyGroup() {
  static const HeroToolsDataSet::ToolGroup group;
  return group;
}

const HeroToolInfo& EmptyInfo() {
  static const HeroToolInfo info;
  return info;
}

}  // namespace

void HeroToolsDataSet::BuildMap() {
  mapBuilt = true;
  for (std::size_t i = 0; i < toolGroups.size(); ++i) {
    const HeroToolTypeId type = toolGroups[i].toolType;
    // emplace keeps the existing entry, so the first group listed for a tool wins.
    const auto [it, added] = toolGroupsMap.emplace(type, i);
    if (!added)
      Log::Errorf("HeroToolsDataSet: a second group for tool {} is ignored; each tool needs exactly one group",
                  static_cast<int>(type));
  }
}

bool HeroToolsDataSet::FirstReport(std::vector<HeroToolTypeId>& reported, HeroToolTypeId toolType) {
  if (std::find(reported.begin(), reported.end(), toolType) != reported.end()) return false;
  reported.push_back(toolType);
  return true;
}

const HeroToolsDataSet::ToolGroup& HeroToolsDataSet::GetToolGroup(HeroToolTypeId toolType) {
  if (!mapBuilt) BuildMap();
  if (const auto it = toolGroupsMap.find(toolType); it != toolGroupsMap.end() && it->second < toolGroups.size())
    return toolGroups[it->second];
  if (FirstReport(reportedMissing, toolType)) {
    Log::Errorf("HeroToolsDataSet has no group for tool {}; it deals no damage and shows no model",
                static_cast<int>(toolType));
  }
  return EmptyGroup();
}

const HeroToolInfo& HeroToolsDataSet::GetToolInfo(HeroToolTypeId toolType, int level) {
  const ToolGroup& group = GetToolGroup(toolType);
  if (group.levels.empty()) {
    // A missing group was already logged by GetToolGroup, so only a group that exists but is empty
    // is reported here.
    if (!toolGroupsMap.contains(toolType) || !FirstReport(reportedEmpty, toolType)) return EmptyInfo();
    Log::Errorf("HeroToolsDataSet: tool {} has no levels; it deals no damage and shows no model",
                static_cast<int>(toolType));
    return EmptyInfo();
  }
  const int last = static_cast<int>(group.levels.size()) - 1;
  // With three levels, level 5 reads row 2 and level -1 reads row 0. The empty case has returned
  // above, as clamp needs last to be at least 0.
  return group.levels[static_cast<std::size_t>(std::clamp(level, 0, last))];
}

}  // namespace shelter::game
