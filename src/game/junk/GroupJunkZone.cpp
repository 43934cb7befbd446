/*
 * Listens to its members' BecameClean events and marks itself clean once CheckClean finds no
 * member that is not. Awake subscribes and notes each member as a weak reference, and OnDestroy
 * unsubscribes from that list instead of from zones, which the authoring methods can change in
 * between. While enabled, the group is also registered with the scene's debug drawing.
 */
#include "game/junk/GroupJunkZone.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <algorithm>

namespace shelter::game {

void GroupJunkZone::Awake() {
  for (JunkZone* zone : zones) {
    if (!zone) {
      Log::Errorf("GroupJunkZone \"{}\" has an empty member; it is skipped", gameObject().path());
      continue;
    }
    zone->BecameClean.Add(this, &GroupJunkZone::OnMemberBecameClean);
    subscribed.emplace_back(zone);
  }
}

void GroupJunkZone::OnEnable() { scene().System<DebugDraw>().Add(*this); }

void GroupJunkZone::OnDisable() { scene().System<DebugDraw>().Remove(*this); }

void GroupJunkZone::OnDestroy() {
  for (const WeakRef<JunkZone>& zone : subscribed)
    if (JunkZone* live = zone.Get()) live->BecameClean.Remove(this, &GroupJunkZone::OnMemberBecameClean);
  subscribed.clear();
}

void GroupJunkZone::OnMemberBecameClean() {
  if (CheckClean()) MarkAsClean();
}

// Empty entries are passed over, so a group without members counts as clean.
bool GroupJunkZone::CheckClean() {
  for (JunkZone* zone : zones)
    if (zone && !zone->IsClean()) return false;
  return true;
}

void GroupJunkZone::RefillByDistance() { zones = distanceFinder.GetZonesInRange(transform()); }

void GroupJunkZone::FillByDistance() {
  for (JunkZone* zone : distanceFinder.GetZonesInRange(transform()))
    if (std::find(zones.begin(), zones.end(), zone) == zones.end()) zones.push_back(zone);
}

void GroupJunkZone::DrawGizmos(DebugDraw& draw) { distanceFinder.DrawGizmos(zones, transform(), draw); }

}  // namespace shelter::game
