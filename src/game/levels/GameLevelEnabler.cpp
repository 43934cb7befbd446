/*
 * Each frame tests a box around this object against the camera's frustum and switches `root` on or
 * off to match. The camera found at start is looked up again once it is missing or destroyed.
 * While enabled, the component is also registered with the debug draw, which outlines the same
 * box.
 */
#include "game/levels/GameLevelEnabler.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace shelter::game {

std::array<Plane, 6> GameLevelEnabler::planes;

void GameLevelEnabler::Start() { cameraToCheckAgainst = Camera::main(); }

void GameLevelEnabler::OnEnable() { scene().System<DebugDraw>().Add(*this); }

void GameLevelEnabler::OnDisable() {
  if (auto* draw = scene().FindSystem<DebugDraw>()) draw->Remove(*this);
}

void GameLevelEnabler::DrawGizmos(DebugDraw& draw) { draw.DrawWireBox(transform().position(), size, Color{0.3f, 0.7f, 1.f, 1.f}); }

bool GameLevelEnabler::BoxInView(const Camera& camera, const glm::vec3& center, const glm::vec3& size) {
  GeometryUtility::CalculateFrustumPlanes(camera, planes);
  return GeometryUtility::TestPlanesAABB(planes, Bounds::FromCenterSize(center, size));
}

void GameLevelEnabler::Update() {
  // A scene whose camera came later (or was replaced) is picked up on the next frame.
  if (!cameraToCheckAgainst || cameraToCheckAgainst->IsDestroyed()) cameraToCheckAgainst = Camera::main();
  // Without a camera or a root nothing is switched, so the content keeps the state it last had.
  if (!cameraToCheckAgainst || !root) return;
  const bool visible = BoxInView(*cameraToCheckAgainst, transform().position(), size);
  if (root->activeSelf() != visible) root->SetActive(visible);
}

}  // namespace shelter::game
