/*
 * Fills in the authored values of a scene: save guids, junk payouts, level and zone lists and
 * generated dressing, and prints text tables about types and levels. The field operations run on
 * the engine objects inside ChangeFields, which compares a snapshot taken before with the state
 * after and writes the differences to the document. Dress goes the other way: it takes layouts
 * from the generators Collect finds and edits the document's JSON directly. Nothing here writes to
 * disk; problems and notes go back to the caller.
 */
#include "design/DesignOperations.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/buildings/Building.h"
#include "game/buildings/SingleBuildingPlace.h"
#include "game/junk/GroupJunkZone.h"
#include "game/junk/Junk.h"
#include "game/junk/JunkReward.h"
#include "game/levels/GameLevel.h"
#include "game/utilities/FenceSpawner.h"
#include "game/utilities/PrefabEdgeSpawner.h"
#include "game/utilities/PrefabsPlacementZone.h"

#include <fmt/format.h>

#include <cmath>
#include <set>

namespace shelter::design {
namespace {

using game::DressingPlacement;

// The roots share one result vector, so the order is root by root, and this counts on
// GetComponentsInChildren appending to what is already there.
template <class T>
std::vector<T*> All(DesignScene& scene) {
  std::vector<T*> out;
  for (GameObject* root : scene.roots()) root->GetComponentsInChildren(out, true);
  return out;
}

// Runs an operation on the engine objects and writes back what it changed; the errors the
// game's own authoring code logs on the way are the operation's problems.
template <class F>
OperationReport ChangeFields(DesignScene& scene, F&& operation) {
  OperationReport report;
  // The snapshot keeps component pointers beside their old values, so an operation may change
  // fields but must not destroy a component: WriteChanges reads it again afterwards.
  const DesignScene::Snapshot before = scene.TakeSnapshot();
  {
    // The capture ends with this block, before WriteChanges, so the lines turned into problems are
    // those logged during the operation. They undo nothing: what the operation changed is still
    // written back.
    LogCapture log;
    operation(report);
    for (const LogLine& line : log.Lines())
      if (line.level == LogLevel::Error) report.problems.push_back(scene.name() + ": " + line.text);
  }
  scene.WriteChanges(before, report.problems);
  return report;
}

// Authoring numbers read better rounded to what anyone would type, and whole ones as
// integers, as designers write them.
Json Tidy(float v) {
  // Four decimals hide float noise: 0.1f widened to double is about 0.100000001 and comes out as
  // 0.1.
  const double r = std::round(static_cast<double>(v) * 10000.0) / 10000.0;
  // 2.00001 is written as 2, and -0.00001 as 0 rather than -0. Values from a billion up,
  // infinities and NaN fail the test and stay doubles, which keeps the integer cast in range.
  if (r == std::floor(r) && std::abs(r) < 1e9) return static_cast<std::int64_t>(r);
  return r;
}

Json Vector(const glm::vec3& v) { return Json::array({Tidy(v.x), Tidy(v.y), Tidy(v.z)}); }

// Rotation and scale are left out at their defaults of 0 and 1. A uniform scale (2, 2, 2) is
// written as the single number 2, while (1, 2, 1) becomes a list. `previous` is the old copy in
// the same slot, or null when there was none.
Json CopyNode(const DressingPlacement& p, const std::string& name, const Json* previous) {
  Json node = Json::object();
  node["template"] = p.prefab->name();
  node["name"] = name;
  node["position"] = Vector(p.position);
  if (p.eulerAngles != glm::vec3(0.f)) node["rotation"] = Vector(p.eulerAngles);
  if (p.scale != glm::vec3(1.f)) {
    if (p.scale.x == p.scale.y && p.scale.y == p.scale.z)
      node["scale"] = Tidy(p.scale.x);
    else
      node["scale"] = Vector(p.scale);
  }
  // The same template in the same slot keeps what was set on it (its save guid above all).
  if (previous && previous->value("template", "") == p.prefab->name())
    if (const auto set = previous->find("set"); set != previous->end()) node["set"] = *set;
  return node;
}

// One component that lays out copies. `copies` is what its list field holds now, possibly with
// null entries, and `layout` is what it should hold. The two are matched by index, the slot, and
// may differ in length.
struct Generator {
  Component* component;
  std::string listField;
  std::vector<GameObject*> copies;
  std::vector<DressingPlacement> layout;
};

// Objects come parent before child, and Dress relies on that order. The random source is seeded
// from the object's path, so renaming or moving a generator can change its layout, while another
// object's generator has no influence on it.
void Collect(DesignScene& scene, std::vector<Generator>& out) {
  for (GameObject* o : scene.Objects()) {
    Random random(game::DressingSeed(o->path()));
    if (auto* fences = o->GetComponent<game::FenceSpawner>())
      out.push_back({fences, "spawnedInstances", fences->spawnedInstances, fences->Layout(random)});
    if (auto* zone = o->GetComponent<game::PrefabsPlacementZone>())
      out.push_back({zone, "spawnedInstances", zone->spawnedInstances, zone->Layout(random)});
    if (auto* row = o->GetComponent<game::PrefabEdgeSpawner>())
      out.push_back({row, "instances", row->instances, row->Layout()});
  }
}

}  // namespace

// The whole state of the generator from the system, not just one word of it.
GuidSource::GuidSource() {
  std::random_device device;
  std::seed_seq seed{device(), device(), device(), device(), device(), device(), device(), device()};
  random_.Seed(seed);
}

// A seed_seq keeps 32 bits of each value it is given, so the seed goes in as two words; passed
// whole, seeds that differ in the upper half alone would give the same guids.
GuidSource::GuidSource(std::uint64_t seed) {
  std::seed_seq words{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32)};
  random_.Seed(words);
}

OperationReport AssignGuids(DesignScene& scene, GuidSource& source,
                            const std::function<bool(const GameObject&)>& only) {
  return ChangeFields(scene, [&](OperationReport& report) {
    std::set<std::string, std::less<>> seen;
    int fresh = 0;
    for (GameObject* o : scene.Objects()) {
      // Objects that `only` rejects are still visited, because the guids they hold count as taken
      // for the objects after them.
      const bool mayChange = !only || only(*o);
      for (std::size_t i = 0; i < o->componentCount(); ++i) {
        Component& c = o->component(i);
        const ComponentTypeInfo* type = scene.registry().TypeOf(c);
        if (!type) continue;
        for (const FieldInfo& field : type->fields.all()) {
          if (!field.saveGuid) continue;
          // The cast is unchecked: a field flagged saveGuid has to be a std::string.
          auto& guid = *static_cast<std::string*>(field.In(type->self(c)));
          // The first holder of a guid keeps it. With A, A and an empty one in hierarchy order,
          // the first stays A and the other two get fresh guids.
          if (!guid.empty() && seen.insert(guid).second) continue;
          if (!mayChange) continue;
          // Draws again until the guid is new among those seen so far. Should a later component
          // already hold it, that one is the duplicate when its turn comes.
          do guid = source.Next();
          while (!seen.insert(guid).second);
          ++fresh;
        }
      }
    }
    report.notes.push_back(fmt::format("{} fresh guid{}", fresh, fresh == 1 ? "" : "s"));
  });
}

std::vector<GameObject*> DressingCopies(DesignScene& scene) {
  std::vector<Generator> generators;
  Collect(scene, generators);
  std::vector<GameObject*> out;
  // Null entries, slots whose copy is gone, are left out, so positions in the result are not slot
  // numbers.
  for (const Generator& g : generators)
    for (GameObject* copy : g.copies)
      if (copy) out.push_back(copy);
  return out;
}

// Junk without a JunkReward keeps its own amount. The payouts have to be copied before
// FillByDistance runs, or the level sums would be built from the old amounts.
OperationReport FillLevels(DesignScene& scene) {
  return ChangeFields(scene, [&](OperationReport& report) {
    // The payout is JunkReward's: the junk's own amount, which the level's sums read,
    // follows it, so a designer sets a reward in one place.
    for (game::Junk* junk : All<game::Junk>(scene))
      if (const auto* reward = junk->GetComponent<game::JunkReward>())
        junk->junkResourceAmount = static_cast<int>(reward->RewardAmount.ItemCount);
    const auto levels = All<game::GameLevel>(scene);
    for (game::GameLevel* level : levels) level->FillByDistance();
    if (levels.empty()) report.notes.push_back("no GameLevel in the scene");
  });
}

OperationReport FillZones(DesignScene& scene, bool refill) {
  return ChangeFields(scene, [&](OperationReport& report) {
    const auto groups = All<game::GroupJunkZone>(scene);
    for (game::GroupJunkZone* group : groups) refill ? group->RefillByDistance() : group->FillByDistance();
    if (groups.empty()) report.notes.push_back("no GroupJunkZone in the scene");
  });
}

// Works in two passes: the first plans the new children of each generator while the document's
// lists still stand, the second replaces them. The engine objects keep the old copies, and nodes
// recorded at load may lie in a replaced list, so a further operation needs the scene loaded
// afresh.
OperationReport Dress(DesignScene& scene) {
  OperationReport report;
  std::vector<Generator> generators;
  Collect(scene, generators);
  // Children lists are replaced deepest first, so a generator inside another's object is
  // rewritten before the outer list is copied.
  struct Rewrite {
    Json* node;
    // Addresses inside the node's present children list, which is why nothing may replace that
    // list before the drop is applied.
    std::vector<const Json*> drop;
    Json added;
  };
  std::vector<Rewrite> rewrites;
  for (const Generator& g : generators) {
    GameObject& holder = g.component->gameObject();
    Json* node = scene.SceneNodeOf(holder);
    if (!node) {
      report.problems.push_back(scene.Where(*g.component, g.listField) +
                                ": the generator's object is inside a template; place the generator in the scene file");
      continue;
    }
    // The stored copies, in their slots; everything else under the object stays.
    std::vector<const Json*> oldCopies;
    // Missing copies stay as nulls to keep the slots aligned: with [a, null, c], c is still the
    // previous copy for slot 2.
    for (GameObject* copy : g.copies) oldCopies.push_back(copy ? scene.SceneNodeOf(*copy) : nullptr);
    Json added = Json::array();
    std::set<std::string> names;
    for (std::size_t i = 0; i < holder.childCount(); ++i) {
      GameObject& child = holder.child(i);
      // Names of the children that stay are taken; those of the old copies are not, so dressing
      // again gives a copy the same name as before.
      if (std::find(g.copies.begin(), g.copies.end(), &child) == g.copies.end()) names.insert(child.name());
    }
    Json paths = Json::array();
    for (std::size_t i = 0; i < g.layout.size(); ++i) {
      const DressingPlacement& p = g.layout[i];
      // The third copy of a prefab Post is "Post 3", or "Post 3'" if a child that stays has that
      // name. Names must differ because the list field refers to copies by path.
      std::string name = fmt::format("{} {}", p.prefab->name(), i + 1);
      while (names.count(name)) name += "'";
      names.insert(name);
      added.push_back(CopyNode(p, name, i < oldCopies.size() ? oldCopies[i] : nullptr));
      paths.push_back(holder.path() + "/" + name);
    }
    std::string problem;
    if (!scene.SetField(*g.component, g.listField, paths, problem)) report.problems.push_back(problem);
    rewrites.push_back({node, std::move(oldCopies), std::move(added)});
    report.notes.push_back(fmt::format("{}: {} cop{}", scene.Where(*g.component, {}), g.layout.size(),
                                       g.layout.size() == 1 ? "y" : "ies"));
  }
  // The generators were collected parent before child, so going backwards reaches the inner ones
  // first.
  for (auto it = rewrites.rbegin(); it != rewrites.rend(); ++it) {
    // Built now, so what the deeper rewrites changed below a kept child is copied along.
    Json kept = Json::array();
    if (const auto children = it->node->find("children"); children != it->node->end())
      for (const Json& child : *children)
        if (std::find(it->drop.begin(), it->drop.end(), &child) == it->drop.end()) kept.push_back(child);
    // New copies follow the children that stay, in slot order, matching the list of paths.
    for (Json& copy : it->added) kept.push_back(std::move(copy));
    if (kept.empty())
      it->node->erase("children");
    else
      (*it->node)["children"] = std::move(kept);
  }
  if (generators.empty()) report.notes.push_back("no dressing generator in the scene");
  return report;
}

std::string FieldTable(const ComponentRegistry& registry, std::string_view type) {
  const ComponentTypeInfo* info = registry.Find(type);
  if (!info) return {};
  const nlohmann::json defaults = info->Defaults();
  std::string out = fmt::format("{} ({} field{})\n", info->name, info->fields.all().size(),
                                info->fields.all().size() == 1 ? "" : "s");
  for (const FieldInfo& field : info->fields.all()) {
    // A field with no entry among the defaults shows a dash. Long defaults are cut to 57 bytes
    // plus three dots, 60 in total.
    std::string shown = "-";
    if (const auto it = defaults.find(field.name); it != defaults.end())
      shown = it->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (shown.size() > 60) shown = shown.substr(0, 57) + "...";
    out += fmt::format("  {}: {}; default {}{}\n      {}\n", field.name, field.codec->Expected(), shown,
                       field.saveGuid ? "; a save guid" : "",
                       field.meaning.empty() ? "(no meaning written yet)" : field.meaning);
  }
  return out;
}

std::string TypeList(const ComponentRegistry& registry) {
  std::string out;
  for (const std::string& name : registry.Names()) out += name + "\n";
  return out;
}

// The sums read the lists stored in the level, so they show the state of its last fill, not junk
// or places added since.
std::string Summary(DesignScene& scene) {
  std::string out = fmt::format("{:<32} {:>5} {:>6} {:>10} {:>8} {:>9} {:>8}\n", "level", "index", "junk", "health",
                                "reward", "buildings", "price");
  for (game::GameLevel* level : All<game::GameLevel>(scene)) {
    int junk = 0;
    double health = 0;
    double reward = 0;
    for (const game::Junk* j : level->junks) {
      if (!j) continue;
      ++junk;
      health += j->maxHp;
      reward += j->junkResourceAmount;
    }
    int places = 0;
    double price = 0;
    for (const game::SingleBuildingPlace* place : level->buildings) {
      if (!place) continue;
      // A place without a building still counts as a place but adds nothing to the price.
      ++places;
      if (place->building) price += place->building->Price();
    }
    out += fmt::format("{:<32} {:>5} {:>6} {:>10} {:>8} {:>9} {:>8}\n", level->gameObject().path(), level->LevelIndex,
                       junk, health, reward, places, price);
  }
  return out;
}

}  // namespace shelter::design
