/*
 * Builds the next level of a scene as a set of JSON templates and edits the open scene so that it
 * places them. PlanNewLevel works out the new index and position from the last levels, then
 * assembles the level, holders, bridge, gate and ground in one templates object, with the helpers
 * above it copying and trimming the last level's nodes. Along the way it changes the scene's
 * documents in memory and marks changed templates; it writes no file itself, and the new file's
 * content goes back in the plan. Order matters: the last level is copied before it is altered, and
 * the new instances are inserted last because that shifts nodes which other pointers refer to.
 */
#include "design/NewLevel.h"

#include "engine/core/GameObject.h"
#include "engine/navigation/PointGraph.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/buildings/SingleBuildingPlace.h"
#include "game/levels/BridgeBuildingPlace.h"
#include "game/levels/GameLevel.h"
#include "game/levels/LevelLayout.h"

#include <fmt/format.h>

#include <cmath>
#include <filesystem>

namespace shelter::design {
namespace {

namespace fs = std::filesystem;

// Rounds to hundredths in double, so that a float such as 3.4f is written as 3.4 and not with its
// binary tail. A whole result becomes an integer: 21.f is written 21, while 5.5f stays 5.5.
Json Round(float v) {
  const double r = std::round(static_cast<double>(v) * 100.0) / 100.0;
  if (r == std::floor(r)) return static_cast<std::int64_t>(r);
  return r;
}

Json Vec(glm::vec3 v) { return Json::array({Round(v.x), Round(v.y), Round(v.z)}); }

// Gives the first direct child of that name, or null when there is none or the node has no
// children. The pointer goes into the node's own array, so it is good only until that array is
// changed or replaced.
Json* Child(Json& node, std::string_view name) {
  const auto children = node.find("children");
  if (children == node.end()) return nullptr;
  for (Json& child : *children)
    if (child.value("name", "") == name) return &child;
  return nullptr;
}

// Looks at the node's own components list. A component that a template supplies to an instance is
// not found here, because the template is not followed.
Json* ComponentOf(Json& node, std::string_view type) {
  const auto components = node.find("components");
  if (components == node.end()) return nullptr;
  for (Json& c : *components)
    if (c.value("type", "") == type) return &c;
  return nullptr;
}

// Guids of a copied node go: `guids` gives the copy fresh ones.
void DropGuids(Json& node) {
  // Erases the key at every depth, so guids given inside a `set` go as well as those written on
  // components. Objects and arrays are both walked; plain values end the recursion.
  if (node.is_object()) {
    node.erase("guid");
    for (auto& [key, value] : node.items()) DropGuids(value);
  } else if (node.is_array()) {
    for (Json& value : node) DropGuids(value);
  }
}

// The instance node anywhere in the scene's files that places the bridge into level
// `index` (its set names the tracker's level).
Json* FindBridgeInstance(Json& node, int index) {
  // Depth first, and the first match wins. The default of -1 keeps a tracker entry without a
  // levelIndex from matching a real level. The walk goes through the JSON as it stands and does
  // not follow template names into other files.
  if (node.is_object()) {
    if (node.contains("template") && node.contains("set")) {
      const Json& set = node["set"];
      const auto tracker = set.find("GameLevelAnalyticsTracker");
      if (tracker != set.end() && tracker->value("levelIndex", -1) == index) return &node;
    }
    for (auto& [key, value] : node.items())
      if (Json* found = FindBridgeInstance(value, index)) return found;
  } else if (node.is_array()) {
    for (Json& value : node)
      if (Json* found = FindBridgeInstance(value, index)) return found;
  }
  return nullptr;
}

// Builds the path from the object upwards, leaving out `root` itself: for an object B under A
// under root it gives "A/B". The object must lie under root; otherwise the path runs up to its
// topmost parent. For root itself the path is empty.
std::string Below(const GameObject& root, const GameObject& object) {
  std::string path;
  for (const GameObject* o = &object; o && o != &root; o = o->parent())
    path = path.empty() ? o->name() : o->name() + "/" + path;
  return path;
}

// Positions are relative to the level, since the points become children of the level's node.
struct Point {
  const char* name;
  glm::vec3 position;
  bool walkable;
};

// A start, four ways out and the celebration's spot; the designer adds a point per place.
constexpr Point kPoints[] = {
    {"Centre", {0.f, 0.f, 0.f}, true},     {"North", {0.f, 0.f, 5.5f}, true}, {"South", {0.f, 0.f, -5.5f}, true},
    {"West", {-3.4f, 0.f, 0.f}, true},     {"East", {3.4f, 0.f, 0.f}, true},  {"Final 1", {-1.3f, 0.f, -1.6f}, false},
};

// Walkable is written just for the points where it is false; the others leave the field out and
// keep the component's default.
Json PointsNode() {
  Json children = Json::array();
  for (const Point& p : kPoints) {
    Json component = {{"type", "VisitorPathPoint"}};
    if (!p.walkable) component["Walkable"] = false;
    children.push_back({{"name", p.name}, {"position", Vec(p.position)}, {"components", Json::array({component})}});
  }
  return {{"name", "Points"}, {"children", std::move(children)}};
}

// The last level's tree made into the next: its own index, empty lists, fresh points, one
// visitor and two animals, its celebration for those.
Json LevelNode(const Json& last, int index, std::vector<std::string>& notes) {
  // Works on a full copy, so the last level's node is untouched here. The position is dropped
  // because the instance that places the new template gives its own.
  Json level = last;
  level["name"] = fmt::format("Level {}", index);
  level.erase("position");
  if (Json* game = ComponentOf(level, "GameLevel")) {
    (*game)["LevelIndex"] = index;
    (*game)["junks"] = Json::array();
    (*game)["buildings"] = Json::array();
    // These sums belong to the last level's junk and buildings, which the new level does not have.
    for (const char* summary : {"JunkCount", "BuildingsCount", "totalHealth", "totalReward", "totalBuildingPrice"})
      game->erase(summary);
  }
  // The child list is built anew, so just the points, Content, Celebration and Far Edge reach the
  // new level; other children of the last one are left behind. The pointers taken below still
  // refer to the old list inside `level`, which is why it is replaced at the very end.
  Json children = Json::array();
  children.push_back(PointsNode());
  std::string visitor;
  std::vector<std::string> animals;
  if (Json* content = Child(level, "Content")) {
    if (Json* visitors = Child(*content, "Visitors"); visitors && visitors->contains("children") &&
                                                      !(*visitors)["children"].empty()) {
      // One visitor is kept and sent to the new Centre point. Indexing creates `set` and `Visitor`
      // when the node lacks them. Its name is remembered because the celebration refers to the
      // visitor by path.
      Json first = (*visitors)["children"][0];
      first["set"]["Visitor"]["startPoint"] = "Points/Centre";
      first["position"] = Json::array({0.5, 0, -0.4});
      visitor = first.value("name", "Visitor 1");
      (*visitors)["children"] = Json::array({first});
    }
    if (Json* herd = Child(*content, "Animals"); herd && herd->contains("children")) {
      // At most the first two animals stay. Their paths are gathered in the same pass, so the
      // celebration's list names just the animals that are kept, for instance
      // "Content/Animals/Cow" for one named Cow.
      Json kept = Json::array();
      for (const Json& animal : (*herd)["children"])
        if (kept.size() < 2) {
          kept.push_back(animal);
          animals.push_back("Content/Animals/" + animal.value("name", ""));
        }
      (*herd)["children"] = std::move(kept);
    }
    children.push_back(*content);
  } else {
    notes.push_back("the last level has no Content (visitors and animals) to copy; add one");
  }
  if (Json* celebration = Child(level, "Celebration")) {
    // The copied effect still names the last level's visitors and animals, so both lists are
    // replaced. With no visitor kept, visitorsPoints stays empty; otherwise it pairs the visitor
    // with "Final 1", the point that is not walkable.
    if (Json* effect = ComponentOf(*celebration, "GameLevelFinishEffect")) {
      (*effect)["visitorsPoints"] = Json::array();
      if (!visitor.empty())
        (*effect)["visitorsPoints"].push_back(
            {{"Visitor", "Content/Visitors/" + visitor}, {"PathPoint", "Points/Final 1"}});
      (*effect)["animals"] = animals;
    }
    children.push_back(*celebration);
  } else {
    notes.push_back("the last level has no Celebration (GameLevelFinishEffect) to copy; add one");
  }
  // The far edge must be copied while the last level still has it; PlanNewLevel removes it from
  // there later.
  if (Json* edge = Child(level, "Far Edge")) children.push_back(*edge);
  level["children"] = std::move(children);
  return level;
}

// Moves the world's north wall out by `step` and lengthens the east and west walls with it.
bool MoveWalls(Json& bounds, float step) {
  // All three walls are looked up before anything is changed, so a false result leaves the node as
  // it was. Each wall must have its position written out with a number for z, since reading a
  // missing one throws.
  Json* north = Child(bounds, "North");
  Json* east = Child(bounds, "East");
  Json* west = Child(bounds, "West");
  if (!north || !east || !west) return false;
  (*north)["position"][2] = Round((*north)["position"][2].get<float>() + step);
  // A side wall grows by the full step but its centre moves by half, which keeps its south end in
  // place. With step 21, a wall at z 10 of length 40 (from -10 to 30) goes to z 20.5 and length 61
  // (from -10 to 51).
  for (Json* side : {east, west}) {
    (*side)["position"][2] = Round((*side)["position"][2].get<float>() + step / 2);
    if (Json* box = ComponentOf(*side, "BoxCollider")) (*box)["size"][2] = Round((*box)["size"][2].get<float>() + step);
  }
  return true;
}

}  // namespace

// The three early returns come before any document is touched. After them a missing piece adds a
// problem or a note and the work goes on, so the scene's documents can be changed even when the
// report holds problems.
OperationReport PlanNewLevel(DesignScene& scene, NewLevelPlan& plan) {
  OperationReport report;
  const game::LevelLayout layout = game::LevelLayout::Of(scene.roots());
  if (layout.levels.empty() || !layout.levels.back().level->levelBounds) {
    report.problems.push_back(scene.name() + ": no GameLevel with bounds to continue from");
    return report;
  }
  const game::LevelLayout::Level& last = layout.levels.back();
  GameObject& lastObject = last.level->gameObject();
  // Two nodes are kept apart from here on: lastInstance is the entry in the scene file, lastNode
  // the node that holds the level's tree. They are the same node when the level is written out in
  // the scene without a template.
  Json* lastInstance = scene.SceneNodeOf(lastObject);
  const std::string lastTemplate = lastInstance ? lastInstance->value("template", "") : "";
  Json* lastNode = lastTemplate.empty() ? lastInstance : scene.FindTemplate(lastTemplate);
  // A level inside a parent is refused because the new one is placed among the scene's top
  // objects, using the last level's position plus a step.
  if (!lastInstance || lastObject.parent() || !lastNode) {
    report.problems.push_back(scene.Where(*last.level, {}) +
                              ": the last level is not an object of the scene's top level; new-level continues from one");
    return report;
  }
  const int index = last.level->LevelIndex + 1;
  plan.levelIndex = index;

  // One more step the way the levels run so far (north, 21 m, with only one level).
  const glm::vec3 lastPosition = lastObject.transform().position();
  // With two or more levels the distance between the last two is repeated. Levels at z 21 and 42
  // give a step of 21, the new level at z 63 and the middle, where the bridge and river go, at z
  // 52.5.
  glm::vec3 step(0.f, 0.f, 21.f);
  if (layout.levels.size() >= 2)
    step = lastPosition - layout.levels[layout.levels.size() - 2].level->gameObject().transform().position();
  const glm::vec3 position = lastPosition + step;
  const glm::vec3 middle = (lastPosition + position) * 0.5f;

  // The new templates share this name as a prefix, such as "Level4" and "Level4.Junk". The search
  // for the insertion place below relies on that form to find a level's objects.
  const std::string base = fmt::format("Level{}", index);
  const std::string lastFile = scene.FileOfTemplate(lastTemplate);
  // With the scene folder "scenes" and the last level in "scenes/levels/level3.json", the new file
  // is "scenes/levels/level4.json" and its entry in the scene "levels/level4.json". The entry is
  // written with forward slashes on every platform.
  const fs::path folder = lastFile.empty() ? fs::path(scene.folder()) : fs::path(lastFile).parent_path();
  plan.file = (folder / fmt::format("level{}.json", index)).lexically_normal().string();
  plan.templateFile = fs::path(plan.file).lexically_relative(fs::path(scene.folder())).generic_string();
  if (scene.FindTemplate(base)) {
    report.problems.push_back(fmt::format("{}: a template \"{}\" exists already", scene.name(), base));
    return report;
  }

  Json templates = Json::object();
  // Copied here, before the gate is added to the last level and its far edge is taken away, so
  // that the copy has the edge and not the new gate.
  templates[base] = LevelNode(*lastNode, index, plan.notes);
  templates[base + ".Junk"] = {{"name", fmt::format("Junk {}", index)},
                               {"components", Json::array({{{"type", "SceneSaveHandler"}}})},
                               {"children", Json::array()}};
  templates[base + ".Places"] = {{"name", fmt::format("Level {} Places", index)},
                                 {"components", Json::array({{{"type", "SceneSaveHandler"}}})},
                                 {"children", Json::array()}};

  // The bridge: a copy of the one into the last level, half way, opening the new one.
  // The bridge: a copy of the one into the last level (or the latest there is), half
  // way, opening the new one. It is found as the instance that places it: in the scene, or
  // in the template that an object of the scene comes from.
  Json* bridge = nullptr;
  // Goes from the newest level back and stops at the first bridge found. For each level the
  // scene's own document is searched first; if that fails, the search climbs from the built bridge
  // object.
  for (auto l = layout.levels.rbegin(); l != layout.levels.rend() && !bridge; ++l) {
    bridge = FindBridgeInstance(scene.document(), l->level->LevelIndex);
    if (bridge || !l->bridgeIn) continue;
    // An object made inside a template has no scene node, so the climb goes on until it meets an
    // instance the scene file places. If that is the bridge object itself, its node is the bridge;
    // otherwise the instance's template is searched for it.
    for (GameObject* o = &l->bridgeIn->gameObject(); o && !bridge; o = o->parent()) {
      Json* node = scene.SceneNodeOf(*o);
      if (!node || !node->contains("template")) continue;
      if (o == &l->bridgeIn->gameObject()) bridge = node;
      else if (Json* inner = scene.FindTemplate((*node)["template"].get<std::string>()))
        bridge = FindBridgeInstance(*inner, l->level->LevelIndex);
    }
  }
  if (bridge) {
    // A copy, so the old bridge stays as it is in its document. The position is the middle point
    // in scene coordinates with y at 0, as the holder around it is placed without a position of
    // its own.
    Json copy = *bridge;
    DropGuids(copy);
    copy["position"] = Vec(glm::vec3(middle.x, 0.f, middle.z));
    copy["set"]["GameLevelAnalyticsTracker"]["levelIndex"] = index;
    templates[base + ".Bridge"] = {{"name", fmt::format("Bridge {}", index)},
                                   {"components", Json::array({{{"type", "SceneSaveHandler"}}})},
                                   {"children", Json::array({copy})}};
  } else {
    report.problems.push_back(scene.name() +
                              ": no bridge to copy (an instance whose set gives a GameLevelAnalyticsTracker its "
                              "levelIndex); add the bridge into the new level by hand");
  }

  // The gate in the last level that shows that bridge once the level is complete.
  const game::BridgeBuildingPlace* gate = nullptr;
  // No break here: the last level in the layout that has a gate supplies the one to copy.
  for (const game::LevelLayout::Level& l : layout.levels)
    if (l.bridgeShownBy) gate = l.bridgeShownBy;
  // The new gate will be named "Bridge", so an existing child of that name would make paths to it
  // ambiguous. In that case no gate is added.
  if (Child(*lastNode, "Bridge")) {
    report.problems.push_back(scene.Where(lastObject) + ": the last level has a child named \"Bridge\" already");
  } else if (Json* gateNode = gate ? scene.DeclaringNode(gate->gameObject()) : nullptr) {
    Json copy = *gateNode;
    copy["name"] = "Bridge";
    // The shown point is an absolute path to the "Bridge N" holder made above, so the two names
    // must be changed together. The locked point lies with the gate, so its path is written
    // relative to the gate's own object.
    if (Json* show = ComponentOf(copy, "BridgeBuildingPlace")) {
      (*show)["bridgeBuildingPoint"] = fmt::format("/Bridge {}", index);
      if (gate->bridgeLockedBuildingPoint)
        (*show)["bridgeLockedBuildingPoint"] = "./" + Below(gate->gameObject(), *gate->bridgeLockedBuildingPoint);
    }
    // The gate is hung on the last level's instance in the scene file, not in its template.
    templates[base + ".Gate"] = copy;
    (*lastInstance)["children"].push_back({{"template", base + ".Gate"}});
  } else {
    plan.notes.push_back("no BridgeBuildingPlace to copy: give the last level a gate that shows the bridge onward");
  }

  // The world between: the river the bridge spans, the ground and the path of the new area.
  float width = 60.f;
  if (layout.walls) width = layout.walls->max.x - layout.walls->min.x;
  // Three metres more than the step, so the ground runs past the middle. For step 21 the depth is
  // 24: ground centred at z 63 reaches from 51 to 75, which is 1.5 beyond the middle at 52.5.
  const float depth = std::abs(step.z) + 3.f;
  Json world = {{"name", fmt::format("World {}", index)}, {"static", true}, {"children", Json::array()}};
  if (scene.FindTemplate("World.River"))
    world["children"].push_back({{"template", "World.River"},
                                 {"name", fmt::format("River {}", index)},
                                 {"position", Vec(glm::vec3(middle.x, 0.02f, middle.z))}});
  else
    plan.notes.push_back("no World.River template: put a river (or none) between the areas by hand");
  // The collider is 1 high with its centre at -0.5, so its top lies at y 0, level with the visible
  // plane. SceneValidator's bounds check wants a level's box to stand on such a top.
  world["children"].push_back(
      {{"name", fmt::format("Ground {}", index)},
       {"position", Vec(glm::vec3(position.x, 0.f, position.z))},
       {"components",
        Json::array({{{"type", "MeshRenderer"},
                      {"mesh", {{"kind", "Plane"}, {"size", Json::array({Round(width), 1, Round(depth)})}, {"subdivisions", 4}}},
                      {"materials", Json::array({"Ground"})}},
                     {{"type", "BoxCollider"},
                      {"center", Json::array({0, -0.5, 0})},
                      {"size", Json::array({Round(width), 1, Round(depth)})}}})}});
  // Raised by 0.01 above the ground plane, as two planes at the same height flicker when drawn.
  world["children"].push_back(
      {{"name", fmt::format("Path {}", index)},
       {"position", Vec(glm::vec3(position.x, 0.01f, position.z))},
       {"components", Json::array({{{"type", "MeshRenderer"},
                                    {"mesh", {{"kind", "Plane"}, {"size", Json::array({3, 1, 18})}}},
                                    {"materials", Json::array({"Path"})}}})}});
  templates[base + ".World"] = world;

  // The walls move out past the new area.
  bool moved = false;
  // The walls are edited in the template behind the "World Bounds" instance, and only when the
  // levels run straight along z. MoveWalls comes last in the condition because it changes the
  // node; the marking then gets the template's file written back.
  for (GameObject* root : scene.roots())
    if (root->name() == "World Bounds")
      if (Json* node = scene.SceneNodeOf(*root); node && node->contains("template")) {
        const std::string name = (*node)["template"].get<std::string>();
        if (Json* bounds = scene.FindTemplate(name); bounds && std::abs(step.x) < 1e-3f && MoveWalls(*bounds, step.z)) {
          scene.MarkTemplateChanged(name);
          moved = true;
        }
      }
  if (!moved) plan.notes.push_back("the world's walls were not moved: move them past the new area by hand");

  // The far edge belongs to the last area: it moves on.
  if (Json* children = lastNode->contains("children") ? &(*lastNode)["children"] : nullptr)
    for (std::size_t i = 0; i < children->size(); ++i)
      if ((*children)[i].value("name", "") == "Far Edge") {
        // The loop must stop after the erase, since the later entries have moved down by one.
        // Marking is needed just for a template; a level written out in the scene is already part
        // of the scene's document.
        children->erase(i);
        if (!lastTemplate.empty()) scene.MarkTemplateChanged(lastTemplate);
        plan.notes.push_back(fmt::format("moved the far edge from level {} to level {}", last.level->LevelIndex, index));
        break;
      }

  // Its path points join the scene's first point graph, each to the centre.
  std::vector<PointGraph*> graphs;
  for (GameObject* root : scene.roots()) root->GetComponentsInChildren(graphs, true);
  if (graphs.empty()) {
    plan.notes.push_back("the scene has no PointGraph: the new path points are in no graph");
  } else {
    PointGraph& graph = *graphs.front();
    const ComponentTypeInfo* type = scene.registry().TypeOf(graph);
    // The lists are taken from the built graph, so they hold the existing nodes and connections
    // whichever file declares them. SetField replaces whole lists, which is why the old entries
    // are written again with the new ones.
    const nlohmann::json now = type->fields.Write(type->self(graph));
    // Puts a slash in front so the path counts from the scene's top: "Level 3/Points/North"
    // becomes "/Level 3/Points/North". A value that is not a string becomes an empty path.
    const auto absolute = [](const nlohmann::json& path) { return Json(path.is_string() ? "/" + path.get<std::string>() : ""); };
    Json nodes = Json::array();
    for (const auto& n : now["nodes"]) nodes.push_back(absolute(n));
    Json connections = Json::array();
    for (const auto& c : now["connections"]) connections.push_back({{"from", absolute(c["from"])}, {"to", absolute(c["to"])}});
    const std::string points = fmt::format("/Level {}/Points/", index);
    // Six nodes and five connections: each point but Centre is joined to Centre. The name is
    // compared through a string_view because comparing a plain char pointer would compare
    // addresses.
    for (const Point& p : kPoints) {
      nodes.push_back(points + p.name);
      if (std::string_view(p.name) != "Centre") connections.push_back({{"from", points + "Centre"}, {"to", points + p.name}});
    }
    std::string problem;
    if (!scene.SetField(graph, "nodes", nodes, problem) || !scene.SetField(graph, "connections", connections, problem))
      report.problems.push_back(problem);
  }

  // The scene places it all after the last level's objects: last, since inserting moves
  // the scene's nodes that the objects' origins point at.
  Json& objects = scene.document()["objects"];
  // Ends one past the last object that belongs to the last level. The dot in the prefix keeps
  // "Level3" from matching "Level30.Junk". For Level2, Level3, Level3.Junk, Level3.World, Hero the
  // result is 4, just before Hero.
  std::size_t at = 0;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    const std::string t = objects[i].value("template", "");
    if (&objects[i] == lastInstance || (!lastTemplate.empty() && t.rfind(lastTemplate + ".", 0) == 0)) at = i + 1;
  }
  std::vector<Json> placed = {{{"template", base}, {"position", Vec(position)}},
                              {{"template", base + ".Junk"}},
                              {{"template", base + ".Places"}}};
  // The bridge is placed only if its template was made; an instance naming a missing template
  // could not be built.
  if (templates.contains(base + ".Bridge")) placed.push_back({{"template", base + ".Bridge"}});
  placed.push_back({{"template", base + ".World"}});
  // Adding i keeps the order of `placed`. After the first insert, lastInstance and other pointers
  // to entries of `objects` must not be used any more.
  for (std::size_t i = 0; i < placed.size(); ++i)
    objects.insert(objects.begin() + static_cast<std::ptrdiff_t>(at + i), std::move(placed[i]));
  scene.document()["templateFiles"].push_back(plan.templateFile);

  plan.document = {{"templates", std::move(templates)}};
  plan.notes.push_back(fmt::format("level {}: {} at [{:g}, {:g}, {:g}]", index, plan.file, position.x, position.y,
                                   position.z));
  return report;
}

}  // namespace shelter::design
