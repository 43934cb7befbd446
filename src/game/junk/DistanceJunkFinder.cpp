#include "game/junk/DistanceJunkFinder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/junk/SingleJunkZone.h"

#include <glm/geometric.hpp>

namespace shelter::game {

std::vector<JunkZone*> DistanceJunkFinder::GetZonesInRange(const Transform& forTransform) const {
  std::vector<SingleJunkZone*> all;
  forTransform.gameObject().scene().FindObjectsOfType(all, false);
  const glm::vec3 origin = forTransform.position();
  const float radius = distance * forTransform.lossyScale().x;
  std::vector<JunkZone*> result;
  for (SingleJunkZone* zone : all)
    if (glm::distance(zone->transform().position(), origin) <= radius) result.push_back(zone);
  return result;
}

void DistanceJunkFinder::DrawGizmos(const std::vector<JunkZone*>&, const Transform&) const {
  if (!drawGizmos) return;
}

}  // namespace shelter::game
