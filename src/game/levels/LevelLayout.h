#pragma once
// How a scene's levels fit together, read from the built objects without running them: the
// levels in index order, the bridge that leads into each and the BridgeBuildingPlace that
// shows it, the chests in each area, the inside of the world's walls, where the hero
// enters an area and what an area earns and costs. The designers' tool checks scenes with
// it and the game builds a save that starts at a later area from it.
#include "engine/core/Geometry.h"

#include <glm/vec3.hpp>

#include <optional>
#include <vector>

namespace shelter {
class GameObject;
}

namespace shelter::game {

class BridgeBuildingPlace;
class Chest;
class GameLevel;
class SingleBuildingPlace;

// Every T on the objects below `roots`, switched off or not, in hierarchy order.
template <class T, class Object>
std::vector<T*> AllBelow(const std::vector<Object*>& roots) {
  std::vector<T*> out;
  for (Object* root : roots) root->GetComponentsInChildren(out, true);
  return out;
}

struct LevelLayout {
  struct Level {
    GameLevel* level = nullptr;
    // The place of the bridge whose GameLevelAnalyticsTracker names this level.
    SingleBuildingPlace* bridgeIn = nullptr;
    // The BridgeBuildingPlace whose bridgeBuildingPoint holds that bridge.
    BridgeBuildingPlace* bridgeShownBy = nullptr;
    // Chests standing inside the level's bounds.
    std::vector<Chest*> chests;
  };
  // Money (resource 0) an area earns and what it must pay.
  struct Budget {
    long junk = 0;
    long chests = 0;
    long places = 0;
    long bridgeOnward = 0;
    long Earned() const { return junk + chests; }
    long Cost() const { return places + bridgeOnward; }
  };

  // Levels without an index-sorted twin: two with one index keep their scene order.
  std::vector<Level> levels;
  // The inside of the world's walls (the North, South, East and West walls of the object
  // named "World Bounds"), when the scene has them.
  std::optional<Bounds> walls;

  static LevelLayout Of(const std::vector<GameObject*>& roots);
  // The level with this LevelIndex, or null.
  const Level* Find(int levelIndex) const;

  Budget BudgetOf(std::size_t level) const;
  // Where the hero stands on entering the level: just inside its bounds where the bridge
  // into it lands (the first level: the middle of its bounds), on the ground.
  glm::vec3 Entry(std::size_t level) const;

  // A point of the box's footprint with no ground under it (no solid box collider whose
  // top is the box's bottom), or NaN coordinates when the footprint is all on the ground.
  static glm::vec3 BareGround(const std::vector<GameObject*>& roots, const Bounds& box);
};

}  // namespace shelter::game
