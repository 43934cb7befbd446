#pragma once
// A row of copies of one piece from StartPoint to EndPoint (both in the spawner's space):
// the first StartOffset from the start, then one every Offset up to the end, each facing
// along the row and turned further by Rotation. The caps (first and last copy) can be left
// out, and no copy stands inside an ExcludeMasks box (a gate in a fence line). The copies
// are placed while the scene is authored (`shelter-design dress`) and stored with it.
//
// In play, with UpdateMasks on, the stored copies inside a mask are switched off when the
// spawner starts, so moving a mask box takes effect without dressing the scene again.
#include "engine/core/Component.h"
#include "engine/render/DebugDraw.h"
#include "game/utilities/DressingPlacement.h"

#include <glm/vec3.hpp>

#include <vector>

namespace shelter {
class BoxCollider;
}

namespace shelter::game {

class PrefabEdgeSpawner final : public Component, public GizmoSource {
 public:
  // More would be a typing slip (an Offset of 0.001), not a fence.
  static constexpr int kMaxCopies = 1000;

  // Editor-set.
  const ::shelter::Prefab* Prefab = nullptr;
  float Offset = 1.f;
  float StartOffset = 0.f;
  bool HideCapStart = false;
  bool HideCapEnd = false;
  glm::vec3 StartPoint{0.f};
  glm::vec3 EndPoint{0.f};
  glm::vec3 Rotation{0.f};
  std::vector<BoxCollider*> ExcludeMasks;
  // The stored copies.
  std::vector<GameObject*> instances;
  bool UpdateMasks = true;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  // The row (cyan) and its exclusion boxes (red).
  void DrawGizmos(DebugDraw& draw) override;

  // The row in the spawner's space; empty without a piece or with an Offset that is not
  // positive.
  std::vector<DressingPlacement> Layout() const;
  // Whether a point of the spawner's space lies inside one of the exclusion boxes.
  bool Masked(const glm::vec3& local) const;
};

}  // namespace shelter::game
