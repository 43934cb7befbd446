#pragma once
// Fences along the four sides of a rectangle centred on the spawner: WidthCount pieces
// WidthOffset apart on each of the two sides along x, LengthCount pieces LengthOffset
// apart on each of the two sides along z. The copies are placed while the scene is
// authored (`shelter-design dress`) and stored with it; in play the component only
// carries their list.
#include "engine/core/Component.h"
#include "engine/render/DebugDraw.h"
#include "engine/core/Random.h"
#include "game/utilities/DressingPlacement.h"

#include <glm/vec3.hpp>

#include <vector>

namespace shelter::game {

class FenceSpawner final : public Component, public GizmoSource {
 public:
  // Editor-set.
  int WidthCount = 0;
  int LengthCount = 0;
  float WidthOffset = 0.f;
  float LengthOffset = 0.f;
  glm::vec3 WidthRotation{0.f};
  glm::vec3 LengthRotation{0.f};
  std::vector<const Prefab*> fencePrefabs;
  // The stored copies.
  std::vector<GameObject*> spawnedInstances;

  void OnEnable() override;
  void OnDisable() override;
  // The rectangle the fences run along.
  void DrawGizmos(DebugDraw& draw) override;

  // A piece drawn uniformly from fencePrefabs; null when the list is empty.
  const Prefab* randomFence(Random& random = Random::Global()) const;

  // The copies in the spawner's space: first the side at -z, then +z (along x), then
  // the sides at -x and +x (along z). A side is left out while its count or piece is missing.
  std::vector<DressingPlacement> Layout(Random& random) const;
};

}  // namespace shelter::game
