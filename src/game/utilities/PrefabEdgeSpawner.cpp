/*
 * Lays out a row of copies between two points and keeps them out of the mask boxes. Layout does
 * this while authoring, and Start repeats the mask test on the stored copies in play; both go
 * through Masked, so the two agree on what is inside. Masked takes points in the spawner's space,
 * so world positions must be converted first.
 */
#include "game/utilities/PrefabEdgeSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"

#include <glm/glm.hpp>
#include <glm/gtc/matrix_inverse.hpp>

#include <cmath>

namespace shelter::game {

bool PrefabEdgeSpawner::Masked(const glm::vec3& local) const {
  const glm::vec3 world = glm::vec3(transform().localToWorldMatrix() * glm::vec4(local, 1.f));
  for (const BoxCollider* mask : ExcludeMasks) {
    if (!mask) continue;
    // Tested in the box's own space, so a turned gate masks along its own axes.
    const glm::vec3 p = glm::vec3(glm::inverse(mask->transform().localToWorldMatrix()) * glm::vec4(world, 1.f));
    const glm::vec3 d = glm::abs(p - mask->center.get());
    const glm::vec3 half = glm::abs(mask->size.get()) * 0.5f;
    // Half sizes are compared on each axis, so a point exactly on a face counts as inside.
    if (d.x <= half.x && d.y <= half.y && d.z <= half.z) return true;
  }
  return false;
}

std::vector<DressingPlacement> PrefabEdgeSpawner::Layout() const {
  std::vector<DressingPlacement> out;
  // Written as a negated comparison so that a NaN Offset is rejected too.
  if (!Prefab || !(Offset > 0.f)) return out;
  const glm::vec3 row = EndPoint - StartPoint;
  const float length = glm::length(row);
  const glm::vec3 dir = length > 1e-6f ? row / length : glm::vec3(0.f, 0.f, 1.f);
  // Yaw is measured from +z: a row along +x gives 90 degrees. A row of no length is treated as
  // facing +z.
  const float yaw = glm::degrees(std::atan2(dir.x, dir.z));
  // Counted once, so the last slot is known and rounding cannot add a copy past the end.
  const float span = length - StartOffset;
  if (span < 0.f) return out;
  // A length of 10 with StartOffset 1 and Offset 3 leaves a span of 9, so 4 copies stand at 1, 4,
  // 7 and 10. The small tolerance keeps the last one when the division lands just under 3.
  const int count = std::min(static_cast<int>(std::floor(span / Offset + 1e-4f)) + 1, kMaxCopies);
  for (int i = 0; i < count; ++i) {
    // Caps go by slot number, so masking the first slot does not make the second one a cap.
    if ((i == 0 && HideCapStart) || (i == count - 1 && HideCapEnd)) continue;
    const glm::vec3 at = StartPoint + dir * (StartOffset + static_cast<float>(i) * Offset);
    if (Masked(at)) continue;
    out.push_back({Prefab, at, Rotation + glm::vec3(0.f, yaw, 0.f), glm::vec3(1.f)});
  }
  return out;
}

void PrefabEdgeSpawner::Start() {
  if (!UpdateMasks || ExcludeMasks.empty()) return;
  for (GameObject* copy : instances) {
    if (!copy) continue;
    const glm::mat4 toLocal = glm::inverse(transform().localToWorldMatrix());
    // Also switches on copies outside the masks, including any stored as inactive.
    copy->SetActive(!Masked(glm::vec3(toLocal * glm::vec4(copy->transform().position(), 1.f))));
  }
}


void PrefabEdgeSpawner::OnEnable() { scene().System<DebugDraw>().Add(*this); }
void PrefabEdgeSpawner::OnDisable() { scene().System<DebugDraw>().Remove(*this); }

void PrefabEdgeSpawner::DrawGizmos(DebugDraw& draw) {
  const glm::mat4& m = transform().localToWorldMatrix();
  draw.DrawLine(glm::vec3(m * glm::vec4(StartPoint, 1.f)), glm::vec3(m * glm::vec4(EndPoint, 1.f)),
                Color(0.2f, 0.9f, 0.9f));
  for (const BoxCollider* mask : ExcludeMasks)
    if (mask) draw.DrawWireBox(mask->transform().localToWorldMatrix(), mask->center, mask->size, Color(1.f, 0.25f, 0.2f));
}

}  // namespace shelter::game
