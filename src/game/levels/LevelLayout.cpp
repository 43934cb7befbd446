/*
 * Pieces together how a scene's levels connect by reading component fields and collider boxes,
 * changing nothing in the scene. Of builds the whole layout in one pass: it sorts the levels,
 * pairs each with its bridge and chests, then measures the walls. Find, BudgetOf and Entry answer
 * from that result, and the latter two take a position in the sorted list, not a LevelIndex. The
 * layout keeps plain pointers into the scene, so it must not outlive the objects it was built
 * from.
 */
#include "game/levels/LevelLayout.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/buildings/Building.h"
#include "game/buildings/Chest.h"
#include "game/buildings/SingleBuildingPlace.h"
#include "game/junk/Junk.h"
#include "game/junk/JunkReward.h"
#include "game/levels/BridgeBuildingPlace.h"
#include "game/levels/GameLevel.h"
#include "game/services/GameLevelAnalyticsTracker.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace shelter::game {
namespace {

// Walks up from `object` to the root; an object counts as holding itself.
bool Holds(const GameObject& holder, const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent())
    if (o == &holder) return true;
  return false;
}

// Tests each child as its parent is expanded and expands the last child first, so among several
// objects with one name the winner need not be the first in the hierarchy.
GameObject* FindNamed(const std::vector<GameObject*>& roots, std::string_view name) {
  for (GameObject* root : roots) {
    if (root->name() == name) return root;
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
      GameObject* o = stack.back();
      stack.pop_back();
      for (std::size_t i = 0; i < o->childCount(); ++i) {
        if (o->child(i).name() == name) return &o->child(i);
        stack.push_back(&o->child(i));
      }
    }
  }
  return nullptr;
}

std::optional<Bounds> WallBox(GameObject* walls, std::string_view side) {
  if (!walls) return std::nullopt;
  GameObject* wall = walls->Find(side);
  const BoxCollider* box = wall ? wall->GetComponent<BoxCollider>() : nullptr;
  if (!box) return std::nullopt;
  return box->bounds();
}

}  // namespace

LevelLayout LevelLayout::Of(const std::vector<GameObject*>& roots) {
  LevelLayout layout;
  for (GameLevel* level : AllBelow<GameLevel>(roots)) layout.levels.push_back(Level{level});
  // Stable, so levels sharing an index keep the order in which they were found.
  std::stable_sort(layout.levels.begin(), layout.levels.end(),
                   [](const Level& a, const Level& b) { return a.level->LevelIndex < b.level->LevelIndex; });
  const auto trackers = AllBelow<GameLevelAnalyticsTracker>(roots);
  const auto shows = AllBelow<BridgeBuildingPlace>(roots);
  const auto chests = AllBelow<Chest>(roots);
  for (Level& l : layout.levels) {
    for (GameLevelAnalyticsTracker* tracker : trackers) {
      if (tracker->levelIndex != l.level->LevelIndex) continue;
      // A tracker counts only when a SingleBuildingPlace sits on its own object; otherwise the
      // search goes on to the next tracker with this index.
      if (auto* place = tracker->GetComponent<SingleBuildingPlace>()) {
        l.bridgeIn = place;
        break;
      }
    }
    if (l.bridgeIn)
      for (BridgeBuildingPlace* show : shows)
        if (show->bridgeBuildingPoint && Holds(*show->bridgeBuildingPoint, l.bridgeIn->gameObject())) {
          l.bridgeShownBy = show;
          break;
        }
    if (l.level->levelBounds) {
      const Bounds box = l.level->levelBounds->bounds();
      for (Chest* chest : chests) {
        const glm::vec3 p = chest->transform().position();
        // Height is ignored and the edges are inclusive, so a chest exactly on the border of two
        // areas is listed in both.
        if (p.x >= box.min.x && p.x <= box.max.x && p.z >= box.min.z && p.z <= box.max.z) l.chests.push_back(chest);
      }
    }
  }
  GameObject* walls = FindNamed(roots, "World Bounds");
  const auto north = WallBox(walls, "North");
  const auto south = WallBox(walls, "South");
  const auto east = WallBox(walls, "East");
  const auto west = WallBox(walls, "West");
  // All four walls or nothing: with one missing, `walls` stays empty.
  if (north && south && east && west) {
    Bounds inside;
    // Uses the faces that look inward: a west wall spanning x -11 to -10 and an east wall spanning
    // 10 to 11 leave -10 to 10. Height is unbounded.
    inside.min = glm::vec3(west->max.x, -std::numeric_limits<float>::infinity(), south->max.z);
    inside.max = glm::vec3(east->min.x, std::numeric_limits<float>::infinity(), north->min.z);
    layout.walls = inside;
  }
  return layout;
}

const LevelLayout::Level* LevelLayout::Find(int levelIndex) const {
  for (const Level& l : levels)
    if (l.level->LevelIndex == levelIndex) return &l;
  return nullptr;
}

LevelLayout::Budget LevelLayout::BudgetOf(std::size_t i) const {
  Budget b;
  const Level& l = levels[i];
  for (const Junk* junk : l.level->junks) {
    if (!junk) continue;
    // The payout is JunkReward's; a junk without one pays its own amount.
    if (const auto* reward = junk->GetComponent<JunkReward>())
      b.junk += reward->RewardAmount.ItemType == SingleBuildingPlace::kPriceResourceType ? reward->RewardAmount.ItemCount : 0;
    else
      b.junk += junk->Reward();
  }
  for (const Chest* chest : l.chests)
    if (chest->rewardType == SingleBuildingPlace::kPriceResourceType) b.chests += chest->rewardCount;
  for (const SingleBuildingPlace* place : l.level->buildings)
    if (place && place->Target()) b.places += place->Target()->Price();
  // The next level is the next in sorted order, even if the indices skip a number. The last level
  // has no onward cost.
  if (i + 1 < levels.size() && levels[i + 1].bridgeIn && levels[i + 1].bridgeIn->Target())
    b.bridgeOnward = levels[i + 1].bridgeIn->Target()->Price();
  return b;
}

glm::vec3 LevelLayout::Entry(std::size_t i) const {
  const Level& l = levels[i];
  if (!l.level->levelBounds) return l.level->transform().position();
  const Bounds box = l.level->levelBounds->bounds();
  if (!l.bridgeIn) return glm::vec3(box.center().x, box.min.y, box.center().z);
  // A metre inside the area from where the bridge stands.
  constexpr float kInside = 1.f;
  const glm::vec3 bridge = l.bridgeIn->transform().position();
  const glm::vec3 lo = box.min + glm::vec3(kInside);
  // In an area under two metres wide `lo` would pass `hi`, and clamp needs them in order, so `hi`
  // is raised to `lo`. Normally, with x from 0 to 10 and a bridge at -3, the result is x = 1.
  const glm::vec3 hi = glm::max(lo, box.max - glm::vec3(kInside));
  return glm::vec3(glm::clamp(bridge.x, lo.x, hi.x), box.min.y, glm::clamp(bridge.z, lo.z, hi.z));
}

glm::vec3 LevelLayout::BareGround(const std::vector<GameObject*>& roots, const Bounds& box) {
  constexpr float kLevel = 0.1f;
  std::vector<Bounds> ground;
  for (const BoxCollider* c : AllBelow<BoxCollider>(roots)) {
    if (c->isTrigger.get()) continue;
    const Bounds b = c->bounds();
    if (std::abs(b.max.y - box.min.y) <= kLevel) ground.push_back(b);
  }
  // Five samples along each axis, edges included: an 8 m side is tested every 2 m.
  constexpr int kSteps = 4;
  for (int ix = 0; ix <= kSteps; ++ix)
    for (int iz = 0; iz <= kSteps; ++iz) {
      const float x = box.min.x + (box.max.x - box.min.x) * static_cast<float>(ix) / kSteps;
      const float z = box.min.z + (box.max.z - box.min.z) * static_cast<float>(iz) / kSteps;
      const bool covered = std::any_of(ground.begin(), ground.end(), [&](const Bounds& g) {
        // The small margin keeps a sample on the seam between two adjoining colliders covered
        // despite rounding.
        return x >= g.min.x - 1e-3f && x <= g.max.x + 1e-3f && z >= g.min.z - 1e-3f && z <= g.max.z + 1e-3f;
      });
      if (!covered) return glm::vec3(x, box.min.y, z);
    }
  // NaN never equals itself, so a caller has to test the result with isnan, not with ==.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  return glm::vec3(nan);
}

}  // namespace shelter::game
