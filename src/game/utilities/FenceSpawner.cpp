/*
 * Computes where fence pieces go around a rectangle centred on the spawner, drawing a random piece
 * for each slot. Layout only returns poses in the spawner's space and creates no objects.
 * DrawGizmos repeats its width and length sums, so a change to one must be made in both.
 */
#include "game/utilities/FenceSpawner.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace shelter::game {

// The index relies on the integer Range leaving out its upper bound.
const Prefab* FenceSpawner::randomFence(Random& random) const {
  if (fencePrefabs.empty()) return nullptr;
  return fencePrefabs[static_cast<std::size_t>(random.Range(0, static_cast<int>(fencePrefabs.size())))];
}

std::vector<DressingPlacement> FenceSpawner::Layout(Random& random) const {
  std::vector<DressingPlacement> out;
  // Pieces sit in the middle of their slot, so a side of n pieces spans n offsets.
  const float width = static_cast<float>(std::max(WidthCount, 0)) * WidthOffset;
  const float length = static_cast<float>(std::max(LengthCount, 0)) * LengthOffset;
  auto add = [&](const glm::vec3& at, const glm::vec3& rotation) {
    // An empty fencePrefabs yields no piece, so the slot adds nothing.
    if (const Prefab* piece = randomFence(random)) out.push_back({piece, at, rotation, glm::vec3(1.f)});
  };
  // With WidthCount 3 and WidthOffset 2 the width is 6 and the pieces stand at x = -2, 0 and 2.
  for (const float z : {-length * 0.5f, length * 0.5f})
    for (int i = 0; i < WidthCount; ++i)
      add({-width * 0.5f + (static_cast<float>(i) + 0.5f) * WidthOffset, 0.f, z}, WidthRotation);
  for (const float x : {-width * 0.5f, width * 0.5f})
    for (int i = 0; i < LengthCount; ++i)
      add({x, 0.f, -length * 0.5f + (static_cast<float>(i) + 0.5f) * LengthOffset}, LengthRotation);
  return out;
}


void FenceSpawner::OnEnable() { scene().System<DebugDraw>().Add(*this); }
void FenceSpawner::OnDisable() { scene().System<DebugDraw>().Remove(*this); }

void FenceSpawner::DrawGizmos(DebugDraw& draw) {
  const float width = static_cast<float>(std::max(WidthCount, 0)) * WidthOffset;
  const float length = static_cast<float>(std::max(LengthCount, 0)) * LengthOffset;
  draw.DrawWireBox(transform().localToWorldMatrix(), glm::vec3(0.f, 0.5f, 0.f), glm::vec3(width, 1.f, length),
                   Color(0.9f, 0.6f, 0.2f));
}

}  // namespace shelter::game
