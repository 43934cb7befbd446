#pragma once
// Keeps the hero visible behind one obstacle (a tall tree, a house): every frame a ray from
// the main camera towards the hero is cast into a buffer of 10 hits, and while one of them
// is the obstacle's collider the renderer shows the see-through ghost material instead of
// its own. The ray does not stop at the hero, so an obstacle behind the hero on the same
// line is ghosted as well. With the debug drawing on it shows the ray, red while ghosting.
// The ray is cast again only when something it depends on changed: the camera's or the
// hero's position, or the obstacle (its pose, whether it is on, its colliders' shapes and
// whether they are on). Other colliders on the line decide nothing unless more than ten
// are hit, and which ten a cast records is not set anyway. Every switcher casts the same
// ray, so the switchers of a scene share one cast a frame (the first that needs it casts;
// one whose own obstacle changed casts afresh, for the others' hits predate the change),
// and none casts while the ray misses the boxes around its obstacle's colliders.
#include "engine/core/Component.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/DebugDraw.h"

#include <array>
#include <cstdint>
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
  // How many camera-to-hero casts the switchers of `scene` have made between them.
  static std::uint64_t RayCasts(Scene& scene);
  const std::shared_ptr<Material>& initialMaterial() const { return initialMaterial_; }
  // Set by injection; tests place their own.
  Hero* hero = nullptr;

 private:
  // What the last cast depended on; up to kWatchedColliders colliders on the obstacle are
  // compared, an obstacle with more is cast at every update.
  static constexpr std::size_t kWatchedColliders = 4;
  struct ColliderState {
    const Collider* collider = nullptr;
    bool on = false;
    ColliderGeometry geometry;
  };
  struct CastInputs {
    glm::vec3 from{0.f};
    glm::vec3 to{0.f};
    const GameObject* obstacle = nullptr;
    std::uint64_t obstacleVersion = 0;
    bool obstacleOn = false;
    std::size_t colliderCount = 0;
    std::array<ColliderState, kWatchedColliders> colliders{};
  };
  // Fills `inputs` for this update; false when it cannot tell (too many colliders).
  bool Capture(const glm::vec3& from, const glm::vec3& to, CastInputs& inputs) const;

  std::shared_ptr<Material> initialMaterial_;
  bool ghosted_ = false;
  bool cast_ = false;
  CastInputs lastCast_;
  // The world boxes of the obstacle's colliders that are on, as of the last change to it.
  std::array<Bounds, kWatchedColliders> boxes_{};
  std::size_t boxCount_ = 0;
};

}  // namespace shelter::game
