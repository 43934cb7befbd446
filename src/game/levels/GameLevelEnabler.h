#pragma once
// Switches a level's scene content off while its box is out of the camera's view, so an
// area nobody sees costs nothing. The box is axis-aligned, centred on this object.
#include "engine/camera/GeometryUtility.h"
#include "engine/core/Component.h"
#include "engine/render/DebugDraw.h"

#include <glm/vec3.hpp>

#include <array>

namespace shelter {
class Camera;
class GameObject;
}  // namespace shelter

namespace shelter::game {

class GameLevelEnabler : public Component, public GizmoSource {
 public:
  // Editor-set.
  GameObject* root = nullptr;
  glm::vec3 size{10.f, 10.f, 10.f};

  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  // The debug view: the box tested against the view.
  void DrawGizmos(DebugDraw& draw) override;

  // Whether a box centred at `center` with edge lengths `size` is at least partly in view.
  static bool BoxInView(const Camera& camera, const glm::vec3& center, const glm::vec3& size);

 private:
  Camera* cameraToCheckAgainst = nullptr;
  // One array for every enabler: each refills it right before it tests its box.
  static std::array<Plane, 6> planes;
};

}  // namespace shelter::game
