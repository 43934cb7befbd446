#pragma once
// Keeps the hero visible behind one obstacle (a tall tree, a house): every frame a ray from
// the main camera towards the hero is cast into a buffer of 10 hits, and while one of them
// is the obstacle's collider the renderer shows the see-through ghost material instead of
// its own. The ray does not stop at the hero, so an obstacle behind the hero on the same
// line is ghosted as well. With the debug drawing on it shows the ray, red while ghosting.
#include "engine/core/Component.h"
#include "engine/physics/Physics.h"
#include "engine/render/DebugDraw.h"

#include <array>
#include <memory>

namespace shelter {
class Material;
class MeshRenderer;
}  // namespace shelter

namespace shelter::game {

class Hero;

class ObstacleMaterialSwitcher final : public Component, public GizmoSource {
 public:
  static constexpr std::size_t kMaxHits = 10;

  // Editor-set.
  GameObject* obstacle = nullptr;
  MeshRenderer* renderer = nullptr;
  std::shared_ptr<Material> ghostMaterial;

  void Inject(Injector& in) override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void DrawGizmos(DebugDraw& draw) override;

  bool ghosted() const { return ghosted_; }
  const std::shared_ptr<Material>& initialMaterial() const { return initialMaterial_; }
  // Set by injection; tests place their own.
  Hero* hero = nullptr;

 private:
  std::shared_ptr<Material> initialMaterial_;
  std::array<RaycastHit, kMaxHits> outHits{};
  bool ghosted_ = false;
};

}  // namespace shelter::game
