/*
 * Finds the single zones around a transform by distance, and draws that search for the debug view.
 * GetZonesInRange searches the scene afresh on each call, while DrawGizmos works from a cached
 * list. Both have to keep the same radius and the same inclusive test, or the picture no longer
 * matches the result.
 */
#include "game/junk/DistanceJunkFinder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/DebugDraw.h"
#include "game/junk/SingleJunkZone.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace shelter::game {

std::vector<JunkZone*> DistanceJunkFinder::GetZonesInRange(const Transform& forTransform) const {
  std::vector<SingleJunkZone*> all;
  forTransform.gameObject().scene().FindObjectsOfType(all, false);
  const glm::vec3 origin = forTransform.position();
  // With a distance of 5 and a world scale x of 2 the radius is 10, and a zone exactly 10 away is
  // included.
  const float radius = distance * forTransform.lossyScale().x;
  std::vector<JunkZone*> result;
  for (SingleJunkZone* zone : all)
    if (glm::distance(zone->transform().position(), origin) <= radius) result.push_back(zone);
  return result;
}

void DistanceJunkFinder::DrawGizmos(const std::vector<JunkZone*>& current, const Transform& forTransform,
                                    DebugDraw& draw) const {
  if (!drawGizmos) return;
  constexpr Color kBlue{0.f, 0.f, 1.f, 1.f};
  const glm::vec3 origin = forTransform.position();
  for (const JunkZone* zone : current)
    if (zone) draw.DrawLine(origin, zone->transform().position(), Color::Red());
  const Scene& scene = forTransform.gameObject().scene();
  // The flag covers the first call, when the stored version 0 could happen to equal the scene's
  // and leave the cache empty.
  if (!gizmoZonesKnown || gizmoZonesVersion != scene.hierarchyVersion()) {
    gizmoZones.clear();
    scene.FindObjectsOfType(gizmoZones, true);
    gizmoZonesVersion = scene.hierarchyVersion();
    gizmoZonesKnown = true;
  }
  // The same zones as GetZonesInRange, without building its list.
  const float radius = distance * forTransform.lossyScale().x;
  for (const SingleJunkZone* zone : gizmoZones) {
    // The cache holds inactive zones as well, so activity is tested at each drawing to match
    // GetZonesInRange.
    if (!zone->gameObject().activeInHierarchy()) continue;
    const glm::vec3 at = zone->transform().position();
    if (glm::distance(at, origin) > radius) continue;
    if (std::find(current.begin(), current.end(), static_cast<const JunkZone*>(zone)) == current.end())
      draw.DrawLine(origin, at, kBlue);
  }
  draw.DrawWireSphere(origin, radius, kBlue);
}

}  // namespace shelter::game
