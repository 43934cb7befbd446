/*
 * Describes the junk's components to the registry and writes the junks of a scene into the state
 * dump. Registration ties a text name to a member pointer, so scene data is matched by the string:
 * a C++ member can be renamed freely, while changing a string cuts off data stored under the old
 * one. The dump side walks the junks and reads the neighbouring components on the same object, so
 * that one entry joins health, tools and payout. The two halves share no state.
 */
#include "game/junk/JunkComponents.h"

#include "engine/animation/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Outline.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/StateDump.h"
#include "game/hero/HeroComponents.h"
#include "game/junk/HandGatheringInteraction.h"
#include "game/junk/InteractiveJunk.h"
#include "game/junk/InteractiveJunkOutline.h"
#include "game/junk/Junk.h"
#include "game/junk/JunkReward.h"
#include "game/junk/JunkToolsInfo.h"
#include "game/junk/JunkToolsInfoView.h"
#include "game/junk/SimpleHeroJunkInteraction.h"
#include "game/persistence/InventoryItem.h"

#include <vector>

namespace shelter::game {
namespace {

// Returns an array with one object per junk found, empty when the scene has none. A junk at 70 of
// 100 health gives hp 70 and maxHp 100.
StateDump::Json JunkSection(Scene& scene) {
  std::vector<Junk*> all;
  scene.FindObjectsOfType(all, true);
  StateDump::Json list = StateDump::Json::array();
  for (const Junk* junk : all) {
    StateDump::Json entry = StateDump::Json::object();
    entry["path"] = junk->gameObject().path();
    entry["guid"] = junk->guid;
    entry["hp"] = StateDump::Number(junk->HP());
    entry["maxHp"] = StateDump::Number(junk->MaxHP());
    entry["active"] = junk->gameObject().activeInHierarchy();
    entry["position"] = StateDump::Vector(junk->transform().position());
    // What a player sees of it: the tools it calls for and what it pays.
    StateDump::Json tools = StateDump::Json::array();
    // Without an InteractiveJunk the array stays empty but is still written, so readers can rely
    // on the key. An empty list therefore covers both a junk without that component and one for
    // which no tool is possible.
    if (const auto* interactive = junk->GetComponent<InteractiveJunk>()) {
      std::vector<HeroToolTypeId> possible;
      interactive->GetPossibleTools(possible);
      for (const HeroToolTypeId tool : possible) tools.push_back(HeroToolName(tool));
    }
    entry["tools"] = std::move(tools);
    // Null marks a junk without a JunkReward, which keeps it apart from one whose ItemCount is 0.
    if (const auto* reward = junk->GetComponent<JunkReward>())
      entry["reward"] = {{"type", reward->RewardAmount.ItemType}, {"count", reward->RewardAmount.ItemCount}};
    else
      entry["reward"] = nullptr;
    list.push_back(std::move(entry));
  }
  return list;
}

}  // namespace

void RegisterJunkComponents(ComponentRegistry& registry) {
  // The payout is the first field of the game that holds an inventory item.
  registry.Struct<InventoryItem>("InventoryItem")
      .Field("ItemType", &InventoryItem::ItemType)
      .Field("ItemCount", &InventoryItem::ItemCount);
  // The element type of the toolIcons list registered at the end of this function.
  registry.Struct<JunkToolsInfoView::ToolIcon>("ToolIcon")
      .Field("icon", &JunkToolsInfoView::ToolIcon::icon)
      .Field("tool", &JunkToolsInfoView::ToolIcon::tool);

  registry.Add<Junk>()
      .Field("maxHp", &Junk::maxHp,
             "health: damage the hero's tools must deal to clear it")
      .Field("junkResourceAmount", &Junk::junkResourceAmount,
             "the reward the designers' sums use: fill-levels copies JunkReward.RewardAmount.ItemCount here")
      .Field("clearedSound", &Junk::clearedSound,
             "the sound played when it is cleared")
      .SaveGuid("guid", &Junk::guid);
  registry.Add<InteractiveJunk>()
      .Field("interactDistance", &InteractiveJunk::interactDistance)
      .Field("heroInteractions", &InteractiveJunk::heroInteractions);
  registry.Add<InteractiveJunkOutline>()
      .Field("interactiveJunk", &InteractiveJunkOutline::interactiveJunk)
      .Field("outlinable", &InteractiveJunkOutline::outlinable);
  // discreteDamageApplying decides which sound applies: hitSound goes with separate hits,
  // workSound with continuous damage. The normalized time is a fraction of a clip cycle, so 0.5 in
  // a 2-second cycle lands the hit after 1 second.
  registry.Add<SimpleHeroJunkInteraction>()
      .Field("tool", &SimpleHeroJunkInteraction::tool)
      .Field("heroAnimation", &SimpleHeroJunkInteraction::heroAnimation)
      .Field("discreteDamageApplying", &SimpleHeroJunkInteraction::discreteDamageApplying)
      .Field("discreteDamageNomalizedTime", &SimpleHeroJunkInteraction::discreteDamageNomalizedTime)
      .Field("hitSound", &SimpleHeroJunkInteraction::hitSound)
      .Field("workSound", &SimpleHeroJunkInteraction::workSound);
  registry.Add<HandGatheringInteraction>()
      .Field("tool", &HandGatheringInteraction::tool)
      .Field("heroAnimation", &HandGatheringInteraction::heroAnimation)
      .Field("CleaningEffect", &HandGatheringInteraction::CleaningEffect)
      .Field("CleaningEffectPoint", &HandGatheringInteraction::CleaningEffectPoint)
      .Field("workSound", &HandGatheringInteraction::workSound);
  registry.Add<JunkReward>()
      .Field("RewardAmount", &JunkReward::RewardAmount,
             "what clearing it pays the player (ItemType, ItemCount): the payout")
      .Field("rewardEffect", &JunkReward::rewardEffect,
             "the effect template played where the reward flies from")
      .Field("rewardSound", &JunkReward::rewardSound,
             "the sound played with the reward");
  registry.Add<JunkToolsInfo>()
      .Field("junk", &JunkToolsInfo::junk)
      .Field("interactiveJunk", &JunkToolsInfo::interactiveJunk)
      .Field("viewPrefab", &JunkToolsInfo::viewPrefab);
  registry.Add<JunkToolsInfoView>().Field("toolIcons", &JunkToolsInfoView::toolIcons);
}

// Hands over the function itself, not a result, so the list is built from the scene passed in when
// the section is called.
void RegisterJunkDumpSections(StateDump& dump) { dump.Set("junk", JunkSection); }

}  // namespace shelter::game
