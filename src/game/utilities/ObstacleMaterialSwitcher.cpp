#include "game/utilities/ObstacleMaterialSwitcher.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/hero/Hero.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <utility>

namespace shelter::game {

void ObstacleMaterialSwitcher::Inject(Injector& in) { in.Optional(hero); }

void ObstacleMaterialSwitcher::OnEnable() { scene().System<DebugDraw>().Add(*this); }
void ObstacleMaterialSwitcher::OnDisable() { scene().System<DebugDraw>().Remove(*this); }

// Taken before the first swap, since this is the material Update puts back when the ray no longer
// hits.
void ObstacleMaterialSwitcher::Start() {
  if (renderer) initialMaterial_ = renderer->sharedMaterial();
}

namespace {

// The scene's one camera-to-hero cast of the frame, into its buffer of kMaxHits hits.
class SharedHeroRay final : public SceneSystem {
 public:
  using SceneSystem::SceneSystem;

  // The hits of the ray from `from` through `to`: this frame's cast when it was along the
  // same line, else a new one (always a new one when `fresh`).
  std::span<const RaycastHit> Hits(const glm::vec3& from, const glm::vec3& to, bool fresh) {
    const std::uint64_t frame = scene().time().frameCount();
    if (fresh || !cast_ || frame != frame_ || from != from_ || to != to_) {
      const glm::vec3 line = to - from;
      count_ = static_cast<std::size_t>(
          std::max(0, Physics::RaycastNonAlloc(scene(), Ray{from, line / glm::length(line)}, outHits)));
      cast_ = true;
      ++casts_;
      frame_ = frame;
      from_ = from;
      to_ = to;
    }
    return {outHits.data(), count_};
  }
  std::uint64_t casts() const { return casts_; }

 private:
  std::array<RaycastHit, ObstacleMaterialSwitcher::kMaxHits> outHits{};
  std::size_t count_ = 0;
  std::uint64_t casts_ = 0;
  bool cast_ = false;
  std::uint64_t frame_ = 0;
  glm::vec3 from_{0.f};
  glm::vec3 to_{0.f};
};

// Whether the ray (from `from` along `dir`, up to the physics world's longest ray) passes
// through `box` grown by `margin`: the slab test.
bool RayMeetsBox(const glm::vec3& from, const glm::vec3& dir, const Bounds& box, float margin) {
  float near = 0.f;
  float far = Physics::kMaxRayLength;
  for (int axis = 0; axis < 3; ++axis) {
    const float lo = box.min[axis] - margin;
    const float hi = box.max[axis] + margin;
    if (std::abs(dir[axis]) < 1e-12f) {
      if (from[axis] < lo || from[axis] > hi) return false;
      continue;
    }
    float t0 = (lo - from[axis]) / dir[axis];
    float t1 = (hi - from[axis]) / dir[axis];
    if (t0 > t1) std::swap(t0, t1);
    near = std::max(near, t0);
    far = std::min(far, t1);
    if (near > far) return false;
  }
  return true;
}

bool SameGeometry(const ColliderGeometry& a, const ColliderGeometry& b) {
  return a.shape == b.shape && a.center == b.center && a.size == b.size && a.radius == b.radius &&
         a.height == b.height && a.direction == b.direction;
}
}  // namespace

bool ObstacleMaterialSwitcher::Capture(const glm::vec3& from, const glm::vec3& to, CastInputs& inputs) const {
  inputs.from = from;
  inputs.to = to;
  inputs.obstacle = obstacle;
  inputs.obstacleVersion = obstacle->transform().worldVersion();
  inputs.obstacleOn = obstacle->activeInHierarchy();
  inputs.colliderCount = 0;
  for (std::size_t i = 0; i < obstacle->componentCount(); ++i) {
    const auto* collider = ComponentCast<const Collider>(&obstacle->component(i));
    if (!collider) continue;
    if (inputs.colliderCount == kWatchedColliders) return false;
    inputs.colliders[inputs.colliderCount++] = {collider, collider->isActiveAndEnabled(), collider->geometry()};
  }
  return true;
}

std::uint64_t ObstacleMaterialSwitcher::RayCasts(Scene& scene) {
  const auto* ray = scene.FindSystem<SharedHeroRay>();
  return ray ? ray->casts() : 0;
}

void ObstacleMaterialSwitcher::Update() {
  const Camera* camera = Camera::main();
  if (!camera || !hero || !renderer || !obstacle) return;
  const glm::vec3 from = camera->transform().position();
  const glm::vec3 heroAt = hero->transform().position();
  const glm::vec3 toHero = heroAt - from;
  const float length = glm::length(toHero);
  if (length < 1e-6f) return;
  CastInputs inputs;
  const bool known = Capture(from, heroAt, inputs);
  const auto sameCollider = [](const ColliderState& a, const ColliderState& b) {
    return a.collider == b.collider && a.on == b.on && SameGeometry(a.geometry, b.geometry);
  };
  const bool obstacleSame =
      known && cast_ && inputs.obstacle == lastCast_.obstacle && inputs.obstacleVersion == lastCast_.obstacleVersion &&
      inputs.obstacleOn == lastCast_.obstacleOn && inputs.colliderCount == lastCast_.colliderCount &&
      std::equal(inputs.colliders.begin(), inputs.colliders.begin() + static_cast<std::ptrdiff_t>(inputs.colliderCount),
                 lastCast_.colliders.begin(), sameCollider);
  if (obstacleSame && inputs.from == lastCast_.from && inputs.to == lastCast_.to) return;
  cast_ = known;
  lastCast_ = inputs;
  // A cast can only record the obstacle when the ray passes through one of its colliders,
  // so an obstacle whose boxes the ray misses needs no cast at all (most frames, for most
  // obstacles). The boxes are grown a little for the physics world's collision margins.
  constexpr float kMargin = 0.1f;
  const glm::vec3 dir = toHero / length;
  // The boxes stay while the obstacle does (a walking hero moves only the ray's ends), so
  // a steady obstacle is not measured again every frame; one with more colliders than are
  // watched is measured at every update.
  if (!obstacleSame || !known) {
    boxCount_ = 0;
    if (obstacle->activeInHierarchy())
      for (std::size_t i = 0; i < obstacle->componentCount() && boxCount_ < kWatchedColliders; ++i) {
        const auto* collider = ComponentCast<const Collider>(&obstacle->component(i));
        if (collider && collider->isActiveAndEnabled()) boxes_[boxCount_++] = collider->bounds();
      }
  }
  bool onTheLine = false;
  for (std::size_t i = 0; i < boxCount_ && !onTheLine; ++i) onTheLine = RayMeetsBox(from, dir, boxes_[i], kMargin);
  if (!known && !onTheLine && obstacle->activeInHierarchy())
    for (std::size_t i = 0; i < obstacle->componentCount() && !onTheLine; ++i) {
      const auto* collider = ComponentCast<const Collider>(&obstacle->component(i));
      onTheLine = collider && collider->isActiveAndEnabled() && RayMeetsBox(from, dir, collider->bounds(), kMargin);
    }
  bool hit = false;
  if (onTheLine)
    for (const RaycastHit& h : scene().System<SharedHeroRay>().Hits(from, heroAt, !obstacleSame)) {
      hit = h.collider && &h.collider->gameObject() == obstacle;
      if (hit) break;
    }
  // Only a change touches the renderer, so a steady view leaves its material alone.
  if (hit == ghosted_) return;
  ghosted_ = hit;
  renderer->SetSharedMaterial(hit ? ghostMaterial : initialMaterial_);
}

void ObstacleMaterialSwitcher::DrawGizmos(DebugDraw& draw) {
  const Camera* camera = Camera::main();
  if (!camera || !hero) return;
  const Color colour = ghosted_ ? Color(1.f, 0.2f, 0.2f) : Color(1.f, 0.9f, 0.2f);
  draw.DrawLine(camera->transform().position(), hero->transform().position(), colour);
}

}  // namespace shelter::game
