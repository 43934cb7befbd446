/*
 * Registers the junk zone and grown prop components with the names of their fields and methods,
 * and adds two sections to the state dump. Each section searches the scene when it is called and
 * builds a JSON array with one object per component found. The sections only read, so a dump
 * leaves zones and props as they were.
 */
#include "game/junk/ZoneComponents.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/StateDump.h"
#include "game/junk/AutoGrownProp.h"
#include "game/junk/DistanceJunkFinder.h"
#include "game/junk/GroupJunkZone.h"
#include "game/junk/JunkZone.h"
#include "game/junk/SingleJunkZone.h"

#include <vector>

namespace shelter::game {
namespace {

// The remembered answers only: asking a zone from the dump would change what it raises.
StateDump::Json ZonesSection(Scene& scene) {
  std::vector<JunkZone*> all;
  scene.FindObjectsOfType(all, true);
  StateDump::Json list = StateDump::Json::array();
  for (const JunkZone* zone : all) {
    StateDump::Json entry = StateDump::Json::object();
    entry["path"] = zone->gameObject().path();
    entry["type"] = zone->TypeName();
    const std::optional<bool> answer = zone->RememberedAnswer();
    // Three outcomes: true, false, or null for a zone nobody has asked yet.
    entry["clean"] = answer ? StateDump::Json(*answer) : StateDump::Json(nullptr);
    if (const auto* group = dynamic_cast<const GroupJunkZone*>(zone)) {
      StateDump::Json members = StateDump::Json::array();
      // An unset member becomes null instead of being skipped, so positions match the group's own
      // list: A, unset, B gives three entries with null in the middle.
      for (const JunkZone* member : group->zones)
        members.push_back(member ? StateDump::Json(member->gameObject().path()) : StateDump::Json(nullptr));
      entry["zones"] = std::move(members);
    }
    list.push_back(std::move(entry));
  }
  return list;
}

// Reports each prop's zone and the current state of its targets. Unset targets are left out, so a
// position in the output need not match the index in the prop: unset, A, B puts A at position 0.
StateDump::Json PropsSection(Scene& scene) {
  std::vector<AutoGrownProp*> all;
  scene.FindObjectsOfType(all, true);
  StateDump::Json list = StateDump::Json::array();
  for (const AutoGrownProp* prop : all) {
    StateDump::Json entry = StateDump::Json::object();
    entry["path"] = prop->gameObject().path();
    entry["zone"] = prop->junkZone ? StateDump::Json(prop->junkZone->gameObject().path()) : StateDump::Json(nullptr);
    StateDump::Json targets = StateDump::Json::array();
    for (const Transform* target : prop->targets) {
      if (!target) continue;
      StateDump::Json t = StateDump::Json::object();
      t["path"] = target->gameObject().path();
      // Also false when the target's own switch is on but a parent is off.
      t["active"] = target->gameObject().activeInHierarchy();
      t["scale"] = StateDump::Vector(target->localScale());
      targets.push_back(std::move(t));
    }
    entry["targets"] = std::move(targets);
    list.push_back(std::move(entry));
  }
  return list;
}

}  // namespace

// Scene files refer to these strings, so changing one breaks the files that use it, while a C++
// member can be renamed without touching them.
void RegisterZoneComponents(ComponentRegistry& registry) {
  registry.Struct<DistanceJunkFinder>("DistanceJunkFinder")
      .Field("distance", &DistanceJunkFinder::distance)
      .Field("drawGizmos", &DistanceJunkFinder::drawGizmos);
  // Has no fields to set, because this zone finds its junk on its own object.
  registry.Add<SingleJunkZone>();
  registry.Add<GroupJunkZone>()
      .Field("zones", &GroupJunkZone::zones)
      .Field("distanceFinder", &GroupJunkZone::distanceFinder)
      .Method("RefillByDistance", [](GroupJunkZone& group) { group.RefillByDistance(); })
      .Method("FillByDistance", [](GroupJunkZone& group) { group.FillByDistance(); });
  registry.Add<AutoGrownProp>()
      .Field("targets", &AutoGrownProp::targets)
      .Field("junkZone", &AutoGrownProp::junkZone)
      .Field("duration", &AutoGrownProp::duration);
}

// The section functions are handed over uncalled; no scene is needed at registration.
void RegisterZoneDumpSections(StateDump& dump) {
  dump.Set("zones", ZonesSection);
  dump.Set("grownProps", PropsSection);
}

}  // namespace shelter::game
