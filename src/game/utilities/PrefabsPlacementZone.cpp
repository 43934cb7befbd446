/*
 * Scatters random junk over a rectangle and returns the poses in the zone's own space. For each
 * copy Layout draws an entry through randomJunk, then a position, a turn and a scale from the same
 * generator. It creates no objects.
 */
#include "game/utilities/PrefabsPlacementZone.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace shelter::game {

// Points into junkPrefabs, so the result must not be kept across a change to that list.
const PrefabsPlacementZone::JunkPrefabInstanceParams* PrefabsPlacementZone::randomJunk(Random& random) const {
  if (junkPrefabs.empty()) return nullptr;
  return &junkPrefabs[static_cast<std::size_t>(random.Range(0, static_cast<int>(junkPrefabs.size())))];
}

std::vector<DressingPlacement> PrefabsPlacementZone::Layout(Random& random) const {
  std::vector<DressingPlacement> out;
  for (int i = 0; i < Count; ++i) {
    const JunkPrefabInstanceParams* entry = randomJunk(random);
    // An empty list stays empty, so further rounds would add nothing.
    if (!entry) break;
    // Drawn in a fixed order, so one seed always gives the same layout.
    const float x = random.Range(-0.5f, 0.5f) * ZoneWidth;
    // With ZoneLength 8 the copies fall between -4 and 4 along z.
    const float z = random.Range(-0.5f, 0.5f) * ZoneLength;
    // Ranges written the wrong way round still mean the span between their two ends.
    const float yaw = random.Range(std::min(entry->yRotationRange.x, entry->yRotationRange.y),
                                   std::max(entry->yRotationRange.x, entry->yRotationRange.y));
    const float scale = random.Range(std::min(entry->scaleRange.x, entry->scaleRange.y),
                                     std::max(entry->scaleRange.x, entry->scaleRange.y));
    // Checked after the draws, so an entry without a template uses up the same random numbers and
    // later copies keep their places. It still counts towards Count, so fewer copies may come out.
    if (!entry->Prefab) continue;
    out.push_back({entry->Prefab, {x, 0.f, z}, {0.f, yaw, 0.f}, glm::vec3(scale)});
  }
  return out;
}


void PrefabsPlacementZone::OnEnable() { scene().System<DebugDraw>().Add(*this); }
void PrefabsPlacementZone::OnDisable() { scene().System<DebugDraw>().Remove(*this); }

void PrefabsPlacementZone::DrawGizmos(DebugDraw& draw) {
  draw.DrawWireBox(transform().localToWorldMatrix(), glm::vec3(0.f, 0.25f, 0.f), glm::vec3(ZoneWidth, 0.5f, ZoneLength),
                   Color(0.8f, 0.3f, 0.9f));
}

}  // namespace shelter::game
