/*
 * Checks a built scene against rules the file format cannot express and returns one message for
 * each breach, naming the object and often the field and remedy. Check runs the separate passes in
 * a fixed order, all appending to one list that starts with the reference problems found on
 * loading. The passes read the built components, not the JSON, and some get the order of levels,
 * walls and budgets from LevelLayout. They share no results, so each can be changed alone, but
 * both graph passes must scan the point graph before asking it anything.
 */
#include "design/SceneValidator.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "game/buildings/Building.h"
#include "game/buildings/BuildingPlace.h"
#include "game/buildings/Chest.h"
#include "game/buildings/SingleBuildingPlace.h"
#include "game/hero/HeroToolsDataSet.h"
#include "game/junk/HeroJunkInteraction.h"
#include "game/junk/InteractiveJunk.h"
#include "game/junk/Junk.h"
#include "engine/navigation/PointGraph.h"
#include "game/junk/JunkReward.h"
#include "game/levels/BridgeBuildingPlace.h"
#include "game/levels/GameLevel.h"
#include "game/levels/LevelLayout.h"
#include "game/levels/Visitor.h"
#include "game/services/GameLevelAnalyticsTracker.h"
#include "game/levels/VisitorPathPoint.h"
#include "game/utilities/IgnoreGlobalSearch.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace shelter::design {
namespace {

// Gathers from the roots in turn into one list, so front() of a result comes from the earliest
// root that has such a component. Passes that must leave out switched-off objects test
// activeInHierarchy themselves.
template <class T>
std::vector<T*> All(DesignScene& scene) {
  std::vector<T*> out;
  for (GameObject* root : scene.roots()) root->GetComponentsInChildren(out, true);
  return out;
}

// The names are indexed by the enum's value, so their order must follow HeroToolTypeId: value 3
// gives "Spade". The size test catches values past the end, and a negative one too, since it turns
// into a huge unsigned number.
std::string_view ToolName(game::HeroToolTypeId tool) {
  static constexpr std::string_view kNames[] = {"Hand", "Axe", "Scythe", "Spade", "Chainsaw", "Pickaxe", "Saw"};
  const auto i = static_cast<std::size_t>(tool);
  return i < std::size(kNames) ? kNames[i] : "an unknown tool";
}

bool Ignored(const Component& c) { return c.GetComponent<game::IgnoreGlobalSearch>() != nullptr; }

}  // namespace

// The caller's reference problems are taken over and stay at the head of the result. The two
// warning passes run only when a list for them is given, and their findings never enter the
// returned problems.
std::vector<std::string> SceneValidator::Check(DesignScene& scene, std::vector<std::string> referenceProblems,
                                               std::vector<std::string>* warnings) {
  std::vector<std::string> out = std::move(referenceProblems);
  CheckGuids(scene, out);
  CheckJunkTools(scene, out);
  CheckLevelLists(scene, out);
  CheckBuildingRequirements(scene, out);
  CheckPathPoints(scene, out);
  CheckJunkRewards(scene, out);
  CheckBridges(scene, out);
  CheckLevelBounds(scene, out);
  CheckPointGraphReach(scene, out);
  if (warnings) {
    CheckChoicePrices(scene, *warnings);
    CheckLevelBudgets(scene, *warnings);
  }
  return out;
}

void SceneValidator::CheckGuids(DesignScene& scene, std::vector<std::string>& out) {
  // Every save key of the scene is one record in the save file, whatever its kind.
  std::map<std::string, std::string, std::less<>> owners;
  for (GameObject* o : scene.Objects()) {
    for (std::size_t i = 0; i < o->componentCount(); ++i) {
      Component& c = o->component(i);
      const ComponentTypeInfo* type = scene.registry().TypeOf(c);
      // A component whose type is not in the registry has no field list to look through.
      if (!type) continue;
      for (const FieldInfo& field : type->fields.all()) {
        if (!field.saveGuid) continue;
        // Reads the field's memory directly as a string, so saveGuid may be set on std::string
        // fields only.
        const auto& guid = *static_cast<const std::string*>(field.In(type->self(c)));
        const std::string where = scene.Where(c, field.name);
        // Empty guids are reported and skipped before they reach the map; otherwise the second one
        // would also count as a duplicate of the first.
        if (guid.empty()) {
          out.push_back(where + ": empty save guid (shelter-design guids gives it one)");
          continue;
        }
        // emplace keeps the first owner. If three components share a guid, the second and the
        // third are each reported with the first named as the other user.
        const auto [it, added] = owners.emplace(guid, fmt::format("{} of \"{}\"", type->name, o->path()));
        if (!added)
          out.push_back(fmt::format("{}: duplicate save guid \"{}\", also used by {} (shelter-design guids makes it "
                                    "unique)",
                                    where, guid, it->second));
      }
    }
  }
}

void SceneValidator::CheckJunkTools(DesignScene& scene, std::vector<std::string>& out) {
  // The tools of all tables are put together, so it is enough that one table offers a tool. A
  // group without levels does not count as offering it.
  const auto tables = All<game::HeroToolsDataSet>(scene);
  std::set<game::HeroToolTypeId> tools;
  for (const game::HeroToolsDataSet* table : tables)
    for (const auto& group : table->toolGroups)
      if (!group.levels.empty()) tools.insert(group.toolType);
  for (game::InteractiveJunk* junk : All<game::InteractiveJunk>(scene)) {
    for (std::size_t i = 0; i < junk->heroInteractions.size(); ++i) {
      const game::HeroJunkInteraction* interaction = junk->heroInteractions[i];
      // Empty slots in the list are passed over here. The index in the message still counts them,
      // so it matches the position in the scene file.
      if (!interaction || tools.count(interaction->RequiredTool())) continue;
      out.push_back(fmt::format("{}: the junk needs the tool {}, which {}", scene.Where(*junk, fmt::format("heroInteractions[{}]", i)),
                                ToolName(interaction->RequiredTool()),
                                tables.empty() ? "no tools table (HeroToolsDataSet) of the scene has"
                                               : "the tools table lacks (or lists without levels)"));
    }
  }
}

void SceneValidator::CheckLevelLists(DesignScene& scene, std::vector<std::string>& out) {
  const auto levels = All<game::GameLevel>(scene);
  // Without a level there is no list to be in, and every junk and place would be reported.
  if (levels.empty()) return;
  // Junk and building places share one set, held as Component pointers. It is enough to be listed
  // by any level; whether that is the level the object stands in is not looked at.
  std::set<const Component*> listed;
  for (const game::GameLevel* level : levels) {
    listed.insert(level->junks.begin(), level->junks.end());
    listed.insert(level->buildings.begin(), level->buildings.end());
  }
  // What a level's fill leaves out on purpose is not a problem: marked objects, switched-
  // off ones and places whose building stands from the start.
  for (const game::Junk* junk : All<game::Junk>(scene)) {
    if (listed.count(junk) || Ignored(*junk) || !junk->gameObject().activeInHierarchy()) continue;
    out.push_back(scene.Where(*junk, {}) + ": the junk is in no level's junks (shelter-design fill-levels)");
  }
  for (const game::SingleBuildingPlace* place : All<game::SingleBuildingPlace>(scene)) {
    // As for junk, with one more exemption: a place with DefaultStay.
    if (listed.count(place) || place->DefaultStay || Ignored(*place) || !place->gameObject().activeInHierarchy())
      continue;
    out.push_back(scene.Where(*place, {}) + ": the building place is in no level's buildings (shelter-design fill-levels)");
  }
}

void SceneValidator::CheckBuildingRequirements(DesignScene& scene, std::vector<std::string>& out) {
  const auto places = All<game::SingleBuildingPlace>(scene);
  // Leads from a building to the place that offers it, so the search below can go on from a
  // requirement to that place's own requirements. If two places name the same building, the first
  // one found is used.
  std::map<const game::Building*, const game::SingleBuildingPlace*> placeOf;
  for (const game::SingleBuildingPlace* place : places)
    if (place->building) placeOf.emplace(place->building, place);
  for (const game::SingleBuildingPlace* place : places) {
    if (!place->building) continue;
    // A place can never be offered when its building is among the buildings it waits for,
    // directly or through the places of those.
    std::vector<const game::Building*> stack(place->requireBuildings.begin(), place->requireBuildings.end());
    // Each building is followed once, so the search ends even when it runs into a loop that does
    // not contain this place's building. Such a loop is reported at the places that form it, not
    // at places that merely wait for one of them.
    std::set<const game::Building*> seen;
    std::string via;
    bool cycle = false;
    // Example: place A offers a and requires b, place B offers b and requires a. From A the stack
    // holds b; taking b adds a; taking a matches A's own building, so there is a cycle. Starting
    // from B finds the same loop, and both are reported.
    while (!stack.empty() && !cycle) {
      const game::Building* b = stack.back();
      stack.pop_back();
      if (!b || !seen.insert(b).second) continue;
      if (b == place->building) {
        cycle = true;
        break;
      }
      // A required building that no place offers ends its branch here: it has no further
      // requirements to follow.
      if (const auto it = placeOf.find(b); it != placeOf.end())
        stack.insert(stack.end(), it->second->requireBuildings.begin(), it->second->requireBuildings.end());
    }
    if (!cycle) continue;
    // Tells a place that names its own building from one caught through others, for the wording
    // only.
    const bool direct = std::find(place->requireBuildings.begin(), place->requireBuildings.end(), place->building) !=
                        place->requireBuildings.end();
    out.push_back(scene.Where(*place, "requireBuildings") +
                  (direct ? ": the place's own building is its requirement, so it is never offered"
                          : ": the place's own building is required through other places, so it is never offered"));
  }
}

void SceneValidator::CheckPathPoints(DesignScene& scene, std::vector<std::string>& out) {
  const auto points = All<game::VisitorPathPoint>(scene);
  if (points.empty()) return;
  // Visitors walk the scene's first point graph.
  const auto graphs = All<PointGraph>(scene);
  PointGraph* graph = graphs.empty() ? nullptr : graphs.front();
  // The scene is built with its lifecycle held, so the graph is scanned by hand before FindNode
  // and Neighbours are used.
  if (graph) graph->Scan();
  for (const game::VisitorPathPoint* point : points) {
    const std::string where = scene.Where(*point, {});
    if (!graph) {
      out.push_back(where + ": the scene has no PointGraph for its path points");
      continue;
    }
    // The node number is tested first, since kNoNode is not a number Neighbours could be asked
    // about. A point with no neighbours is reported on its own, because being in the node list
    // does not make it reachable.
    const int node = graph->FindNode(point->gameObject());
    if (node == PointGraph::kNoNode)
      out.push_back(where + ": the path point is not a node of the point graph \"" + graph->gameObject().path() +
                    "\" (list it in nodes or put it under root)");
    else if (graph->Neighbours(node).empty())
      out.push_back(where + ": the path point is joined to no other point of the graph (add a connection)");
  }
}

void SceneValidator::CheckJunkRewards(DesignScene& scene, std::vector<std::string>& out) {
  // The payout is JunkReward's; the junk's own amount only feeds the designers' sums, so a
  // difference makes the summary and the budget lie.
  for (const game::Junk* junk : All<game::Junk>(scene)) {
    const auto* reward = junk->GetComponent<game::JunkReward>();
    // Junk without a JunkReward on its object has no payout to compare with and is passed over.
    // Any difference counts, in either direction.
    if (!reward || static_cast<long>(reward->RewardAmount.ItemCount) == junk->junkResourceAmount) continue;
    out.push_back(fmt::format("{}: junkResourceAmount {} differs from the payout, JunkReward.RewardAmount.ItemCount {} "
                              "(shelter-design fill-levels copies the payout)",
                              scene.Where(*junk, "junkResourceAmount"), junk->junkResourceAmount,
                              reward->RewardAmount.ItemCount));
  }
}

void SceneValidator::CheckBridges(DesignScene& scene, std::vector<std::string>& out) {
  const game::LevelLayout layout = game::LevelLayout::Of(scene.roots());
  // Starts at the second level, as a bridge is looked for between each level and the one before
  // it.
  for (std::size_t i = 1; i < layout.levels.size(); ++i) {
    const game::LevelLayout::Level& level = layout.levels[i];
    const game::LevelLayout::Level& before = layout.levels[i - 1];
    const std::string where = scene.Where(*level.level, {});
    // Goes on to the next level, because the check after this reads bridgeIn.
    if (!level.bridgeIn) {
      out.push_back(fmt::format("{}: no bridge leads into level {}: give the bridge's building place in level {} a "
                                "GameLevelAnalyticsTracker with levelIndex {}",
                                where, level.level->LevelIndex, before.level->LevelIndex, level.level->LevelIndex));
      continue;
    }
    // The gate must stand in the level directly before. A bridge into the third level that is
    // shown from the first is reported, even though something does show it.
    if (!level.bridgeShownBy || level.bridgeShownBy->GetComponentInParent<game::GameLevel>(true) != before.level)
      out.push_back(fmt::format("{}: the bridge into level {} (\"{}\") is shown by no BridgeBuildingPlace of level {} "
                                "(its bridgeBuildingPoint must hold the bridge)",
                                where, level.level->LevelIndex, level.bridgeIn->gameObject().path(),
                                before.level->LevelIndex));
  }
}

void SceneValidator::CheckLevelBounds(DesignScene& scene, std::vector<std::string>& out) {
  const game::LevelLayout layout = game::LevelLayout::Of(scene.roots());
  for (const game::LevelLayout::Level& level : layout.levels) {
    // A level without bounds has no box to compare, so neither the walls nor the ground are
    // checked for it.
    if (!level.level->levelBounds) continue;
    const Bounds box = level.level->levelBounds->bounds();
    const std::string where = scene.Where(*level.level, "levelBounds");
    if (layout.walls) {
      const Bounds& w = *layout.walls;
      // Only x and z are compared, as the walls enclose an area and not a height. The tolerance of
      // 0.001 absorbs float rounding: with a wall limit of 30, a box reaching 30.0005 passes and
      // one reaching 30.002 is reported.
      if (box.min.x < w.min.x - 1e-3f || box.max.x > w.max.x + 1e-3f || box.min.z < w.min.z - 1e-3f ||
          box.max.z > w.max.z + 1e-3f)
        out.push_back(fmt::format("{}: the level's box (x {} to {}, z {} to {}) reaches beyond the world's walls (x {} "
                                  "to {}, z {} to {}): move the walls of World.Bounds with the area",
                                  where, box.min.x, box.max.x, box.min.z, box.max.z, w.min.x, w.max.x, w.min.z, w.max.z));
    }
    // A finite x means a spot of the box without ground was found, and that spot goes into the
    // message; a non-finite one means there is none.
    const glm::vec3 bare = game::LevelLayout::BareGround(scene.roots(), box);
    if (std::isfinite(bare.x))
      out.push_back(fmt::format("{}: the level's box is not on the ground plane at ({}, {}): the box's bottom must lie "
                                "on a ground collider's top (grow the ground under the area)",
                                where, bare.x, bare.z));
  }
}

void SceneValidator::CheckPointGraphReach(DesignScene& scene, std::vector<std::string>& out) {
  const auto graphs = All<PointGraph>(scene);
  if (graphs.empty()) return;
  PointGraph& graph = *graphs.front();
  // Scanned again here so this pass does not depend on CheckPathPoints having run before it.
  graph.Scan();
  // Visitors start at their start point and walk the graph's connections only: every path
  // point of their level must be reachable from there.
  for (game::GameLevel* level : All<game::GameLevel>(scene)) {
    std::vector<game::VisitorPathPoint*> points;
    level->gameObject().GetComponentsInChildren(points, true);
    // A level without path points has nothing to reach, and the fallback below needs at least one.
    if (points.empty()) continue;
    std::vector<game::Visitor*> visitors;
    level->gameObject().GetComponentsInChildren(visitors, true);
    // The search begins at the start point of the first visitor that has one, or else at the
    // level's first path point. One start stands for the whole level; those of further visitors
    // are not searched from separately.
    const GameObject* start = &points.front()->gameObject();
    for (const game::Visitor* v : visitors)
      if (v->startPoint) {
        start = &v->startPoint->gameObject();
        break;
      }
    const int from = graph.FindNode(*start);
    if (from == PointGraph::kNoNode) continue;  // reported as a point outside the graph
    // A flood over the connections. A node goes on the stack only when it is new to `reached`, so
    // each is handled once and loops in the graph do no harm. For points joined in a star,
    // starting at the centre reaches all of them in one round.
    std::set<int> reached{from};
    std::vector<int> stack{from};
    while (!stack.empty()) {
      const int n = stack.back();
      stack.pop_back();
      for (const int next : graph.Neighbours(n))
        if (reached.insert(next).second) stack.push_back(next);
    }
    for (const game::VisitorPathPoint* point : points) {
      const int node = graph.FindNode(point->gameObject());
      // Points outside the graph are left out because CheckPathPoints has its own message for
      // them.
      if (node == PointGraph::kNoNode || reached.count(node)) continue;
      out.push_back(fmt::format("{}: the point graph \"{}\" does not reach this point from \"{}\", where the level's "
                                "visitors start (connect it in the graph's connections)",
                                scene.Where(*point, {}), graph.gameObject().path(), start->path()));
    }
  }
}

void SceneValidator::CheckChoicePrices(DesignScene& scene, std::vector<std::string>& out) {
  // Empty choices are skipped. Any price other than 0 is reported, negative ones included, with
  // one message for each choice.
  for (const game::BuildingPlace* place : All<game::BuildingPlace>(scene))
    for (const game::Building* building : place->buildings)
      if (building && building->price != 0)
        out.push_back(fmt::format("{}: a price of {} on a choice of a BuildingPlace, whose choices are free: nothing "
                                  "reads it (remove it)",
                                  scene.Where(*building, "price"), building->price));
}

void SceneValidator::CheckLevelBudgets(DesignScene& scene, std::vector<std::string>& out) {
  const game::LevelLayout layout = game::LevelLayout::Of(scene.roots());
  for (std::size_t i = 0; i < layout.levels.size(); ++i) {
    // Each level is weighed by its own budget entry, and breaking even is enough. Earning 350
    // against a cost of 380 gives a warning that it is 30 short; earning 380 gives none.
    const game::LevelLayout::Budget b = layout.BudgetOf(i);
    if (b.Earned() >= b.Cost()) continue;
    out.push_back(fmt::format("{}: level {} cannot pay for itself: its junk pays {} and its chests {} ({} in all), "
                              "its places cost {} and its bridge onward {} ({} in all), {} short",
                              scene.Where(*layout.levels[i].level, {}), layout.levels[i].level->LevelIndex, b.junk,
                              b.chests, b.Earned(), b.places, b.bridgeOnward, b.Cost(), b.Cost() - b.Earned()));
  }
}

}  // namespace shelter::design
