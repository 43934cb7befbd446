#pragma once
// Junk scattered over a rectangle centred on the zone (ZoneWidth along x, ZoneLength along
// z): Count copies, each of an entry drawn from junkPrefabs, turned about the vertical
// axis and scaled within that entry's ranges. Placed while the scene is authored
// (`shelter-design dress`) and stored with it; in play the component only carries the list.
#include "engine/core/Component.h"
#include "engine/render/DebugDraw.h"
#include "engine/core/Random.h"
#include "game/utilities/DressingPlacement.h"

#include <glm/vec2.hpp>

#include <vector>

namespace shelter::game {

class PrefabsPlacementZone final : public Component, public GizmoSource {
 public:
  struct JunkPrefabInstanceParams {
    const ::shelter::Prefab* Prefab = nullptr;
    glm::vec2 yRotationRange{0.f};  // lowest and highest turn about y, degrees
    glm::vec2 scaleRange{1.f};      // lowest and highest uniform scale
  };

  // Editor-set.
  int Count = 2;
  float ZoneWidth = 0.f;
  float ZoneLength = 0.f;
  std::vector<JunkPrefabInstanceParams> junkPrefabs;
  // The stored copies.
  std::vector<GameObject*> spawnedInstances;

  void OnEnable() override;
  void OnDisable() override;
  // The zone's rectangle.
  void DrawGizmos(DebugDraw& draw) override;

  // An entry drawn uniformly from junkPrefabs; null when the list is empty.
  const JunkPrefabInstanceParams* randomJunk(Random& random = Random::Global()) const;

  // Count copies in the zone's space; none while junkPrefabs is empty. Entries without a
  // template are skipped.
  std::vector<DressingPlacement> Layout(Random& random) const;
};

}  // namespace shelter::game
