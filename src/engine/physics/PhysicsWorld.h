#pragma once
// The scene's physics: Bullet behind a narrow interface. Colliders and bodies register
// themselves while enabled; each fixed step (and before each ray cast) the world picks up
// what code changed (moved transforms, edited fields), steps the simulation, writes dynamic
// bodies back into their transforms and then reports contacts that began or ended during
// the step. Changes are recorded as they happen, so picking them up costs what changed,
// not what the scene holds.
#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace shelter {

class Collider;
class Rigidbody;

class PhysicsWorld : public SceneSystem {
 public:
  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld() override;

  void FixedStep(float dt) override;
  // Places interpolated bodies between their last two simulated poses.
  void AfterFixedSteps() override;

  // See Physics::RaycastNonAlloc and Physics::Raycast.
  int Raycast(const Ray& ray, std::span<RaycastHit> hits, float maxDistance = Physics::kInfinity,
              QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
  bool RaycastClosest(const Ray& ray, RaycastHit& hit, float maxDistance = Physics::kInfinity,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);

  std::size_t colliderCount() const;
  std::size_t bodyCount() const;
  // How many times a collider or body has been re-read from its component so far: each
  // one moved or edited since the previous flush counts once per flush.
  std::uint64_t rereadCount() const;

  // Registration, done by the components themselves while they are enabled.
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(Rigidbody& body);
  void Remove(Rigidbody& body);
  // A field, a move or a force of a registered component changed.
  void Edited(Collider& collider);
  void Edited(Rigidbody& body);

  // The nearest registered body on the collider's object or above it.
  static Rigidbody* FindAttachedBody(const Collider& collider);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace shelter
