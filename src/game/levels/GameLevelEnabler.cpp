#include "game/levels/GameLevelEnabler.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"

namespace shelter::game {

std::array<Plane, 6> GameLevelEnabler::planes;

void GameLevelEnabler::Start() { cameraToCheckAgainst = Camera::main(); }

bool GameLevelEnabler::BoxInView(const Camera& camera, const glm::vec3& center, const glm::vec3& size) {
  GeometryUtility::CalculateFrustumPlanes(camera, planes);
  return GeometryUtility::TestPlanesAABB(planes, Bounds::FromCenterSize(center, size));
}

void GameLevelEnabler::Update() {
  // A scene whose camera came later (or was replaced) is picked up on the next frame.
  if (!cameraToCheckAgainst || cameraToCheckAgainst->IsDestroyed()) cameraToCheckAgainst = Camera::main();
  if (!cameraToCheckAgainst || !root) return;
  const bool visible = BoxInView(*cameraToCheckAgainst, transform().position(), size);
  if (root->activeSelf() != visible) root->SetActive(visible);
}

}  // namespace shelter::game
