/*
 * Runs five separate checks over the built objects and gathers their findings as text in one list.
 * Check fixes the order, and each check only appends, so the list reads in the order of the calls.
 * The checks share no state besides the scene and that list. They collect components through All
 * or DesignScene::Objects, and take the place named in a message from DesignScene::Where.
 */
#include "design/SceneValidator.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/buildings/Building.h"
#include "game/buildings/SingleBuildingPlace.h"
#include "game/hero/HeroToolsDataSet.h"
#include "game/junk/HeroJunkInteraction.h"
#include "game/junk/InteractiveJunk.h"
#include "game/junk/Junk.h"
#include "engine/navigation/PointGraph.h"
#include "game/levels/GameLevel.h"
#include "game/levels/VisitorPathPoint.h"
#include "game/utilities/IgnoreGlobalSearch.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

namespace shelter::design {
namespace {

// Collects root by root into one vector, so the order of the roots decides which component is at
// the front. CheckPathPoints relies on that when it picks its graph.
template <class T>
std::vector<T*> All(DesignScene& scene) {
  std::vector<T*> out;
  for (GameObject* root : scene.roots()) root->GetComponentsInChildren(out, true);
  return out;
}

std::string_view ToolName(game::HeroToolTypeId tool) {
  // Indexed by the enum's value, so the names must stay in the enum's order. A value of 7 or more,
  // or a negative one turned huge by the cast, gives the fallback text.
  static constexpr std::string_view kNames[] = {"Hand", "Axe", "Scythe", "Spade", "Chainsaw", "Pickaxe", "Saw"};
  const auto i = static_cast<std::size_t>(tool);
  return i < std::size(kNames) ? kNames[i] : "an unknown tool";
}

// The presence of the marker is enough; none of its fields are read.
bool Ignored(const Component& c) { return c.GetComponent<game::IgnoreGlobalSearch>() != nullptr; }

}  // namespace

std::vector<std::string> SceneValidator::Check(DesignScene& scene, std::vector<std::string> referenceProblems) {
  std::vector<std::string> out = std::move(referenceProblems);
  CheckGuids(scene, out);
  CheckJunkTools(scene, out);
  CheckLevelLists(scene, out);
  CheckBuildingRequirements(scene, out);
  CheckPathPoints(scene, out);
  return out;
}

void SceneValidator::CheckGuids(DesignScene& scene, std::vector<std::string>& out) {
  // Every save key of the scene is one record in the save file, whatever its kind.
  std::map<std::string, std::string, std::less<>> owners;
  // Hierarchy order makes the first holder of a guid its owner, and later ones are reported
  // against it.
  for (GameObject* o : scene.Objects()) {
    for (std::size_t i = 0; i < o->componentCount(); ++i) {
      Component& c = o->component(i);
      const ComponentTypeInfo* type = scene.registry().TypeOf(c);
      if (!type) continue;
      for (const FieldInfo& field : type->fields.all()) {
        if (!field.saveGuid) continue;
        // The cast is unchecked, so a field may be marked `saveGuid` only if it is a std::string.
        const auto& guid = *static_cast<const std::string*>(field.In(type->self(c)));
        const std::string where = scene.Where(c, field.name);
        if (guid.empty()) {
          out.push_back(where + ": empty save guid (shelter-design guids gives it one)");
          // Empty guids never enter the map, so two of them are not also reported as duplicates of
          // each other.
          continue;
        }
        // A failed emplace leaves the first owner in place. If A, B and C share a guid, B and C
        // each get a message and both messages name A.
        const auto [it, added] = owners.emplace(guid, fmt::format("{} of \"{}\"", type->name, o->path()));
        if (!added)
          out.push_back(fmt::format("{}: duplicate save guid \"{}\", also used by {} (shelter-design guids makes it "
                                    "unique)",
                                    where, guid, it->second));
      }
    }
  }
}

// A tool counts as available when any table of the scene has a group for it with at least one
// level. Without a table the set is empty, and every interaction that is not null is reported.
void SceneValidator::CheckJunkTools(DesignScene& scene, std::vector<std::string>& out) {
  const auto tables = All<game::HeroToolsDataSet>(scene);
  std::set<game::HeroToolTypeId> tools;
  for (const game::HeroToolsDataSet* table : tables)
    for (const auto& group : table->toolGroups)
      if (!group.levels.empty()) tools.insert(group.toolType);
  for (game::InteractiveJunk* junk : All<game::InteractiveJunk>(scene)) {
    // The index counts null slots too, so the message gives the real place in the list: for a null
    // followed by an interaction, it says heroInteractions[1].
    for (std::size_t i = 0; i < junk->heroInteractions.size(); ++i) {
      const game::HeroJunkInteraction* interaction = junk->heroInteractions[i];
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
  // With no level there are no lists to be missing from, so such a scene gets no message here.
  if (levels.empty()) return;
  std::set<const Component*> listed;
  for (const game::GameLevel* level : levels) {
    // Junks and places share one set of base pointers, and being listed by any one level is
    // enough.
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
    if (listed.count(place) || place->DefaultStay || Ignored(*place) || !place->gameObject().activeInHierarchy())
      continue;
    out.push_back(scene.Where(*place, {}) + ": the building place is in no level's buildings (shelter-design fill-levels)");
  }
}

// Searches, for each place, the buildings it requires and what their places require in turn. Say
// A's place requires B, B's requires C and C's requires A: starting from A, the stack yields B, C
// and then A, so a cycle is found. The places of B and C are reported in the same way.
void SceneValidator::CheckBuildingRequirements(DesignScene& scene, std::vector<std::string>& out) {
  const auto places = All<game::SingleBuildingPlace>(scene);
  // When several places hold the same building, emplace keeps the first, and only its requirements
  // are followed.
  std::map<const game::Building*, const game::SingleBuildingPlace*> placeOf;
  for (const game::SingleBuildingPlace* place : places)
    if (place->building) placeOf.emplace(place->building, place);
  for (const game::SingleBuildingPlace* place : places) {
    if (!place->building) continue;
    // A place can never be offered when its building is among the buildings it waits for,
    // directly or through the places of those.
    std::vector<const game::Building*> stack(place->requireBuildings.begin(), place->requireBuildings.end());
    std::set<const game::Building*> seen;
    std::string via;
    bool cycle = false;
    while (!stack.empty() && !cycle) {
      const game::Building* b = stack.back();
      stack.pop_back();
      // Skipping buildings already seen keeps the search finite when others require each other in
      // a ring that does not include this place's building.
      if (!b || !seen.insert(b).second) continue;
      if (b == place->building) {
        cycle = true;
        break;
      }
      // A building that no place holds adds nothing, so that branch ends here.
      if (const auto it = placeOf.find(b); it != placeOf.end())
        stack.insert(stack.end(), it->second->requireBuildings.begin(), it->second->requireBuildings.end());
    }
    if (!cycle) continue;
    // The search has used up its stack and does not record how it got here, so the place's own
    // list is read again to choose the wording. A direct requirement wins even if an indirect
    // route was found first.
    const bool direct = std::find(place->requireBuildings.begin(), place->requireBuildings.end(), place->building) !=
                        place->requireBuildings.end();
    out.push_back(scene.Where(*place, "requireBuildings") +
                  (direct ? ": the place's own building is its requirement, so it is never offered"
                          : ": the place's own building is required through other places, so it is never offered"));
  }
}

void SceneValidator::CheckPathPoints(DesignScene& scene, std::vector<std::string>& out) {
  const auto points = All<game::VisitorPathPoint>(scene);
  // A scene without path points needs no graph, so it leaves before one is looked for or scanned.
  if (points.empty()) return;
  // Visitors walk the scene's first point graph.
  const auto graphs = All<PointGraph>(scene);
  PointGraph* graph = graphs.empty() ? nullptr : graphs.front();
  // The lifecycle is held and nothing has woken, so the graph is scanned by hand before its nodes
  // and neighbours are asked for.
  if (graph) graph->Scan();
  for (const game::VisitorPathPoint* point : points) {
    const std::string where = scene.Where(*point, {});
    if (!graph) {
      out.push_back(where + ": the scene has no PointGraph for its path points");
      continue;
    }
    const int node = graph->FindNode(point->gameObject());
    // Tested before Neighbours, which needs a real node index. A point therefore gets one message
    // at most.
    if (node == PointGraph::kNoNode)
      out.push_back(where + ": the path point is not a node of the point graph \"" + graph->gameObject().path() +
                    "\" (list it in nodes or put it under root)");
    else if (graph->Neighbours(node).empty())
      out.push_back(where + ": the path point is joined to no other point of the graph (add a connection)");
  }
}

}  // namespace shelter::design
