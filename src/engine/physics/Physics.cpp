/*
 * Forwards ray casts to the given scene's PhysicsWorld and looks up a hit's body and transform
 * through its collider.
 */
#include "engine/physics/Physics.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace shelter {
namespace {
// Shared by all scenes; Gravity() hands out a copy, so callers can't alter it through the result.
glm::vec3 g_gravity{0.f, -9.81f, 0.f};
}

// Null also for a hit on a static collider, so a null body does not mean the ray missed.
Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }

glm::vec3 Physics::Gravity() { return g_gravity; }

int Physics::RaycastNonAlloc(Scene& scene, const Ray& ray, std::span<RaycastHit> hits, float maxDistance,
                             QueryTriggerInteraction triggers) {
  return scene.System<PhysicsWorld>().Raycast(ray, hits, maxDistance, triggers);
}

bool Physics::Raycast(Scene& scene, const Ray& ray, RaycastHit& hit, float maxDistance, QueryTriggerInteraction triggers) {
  return scene.System<PhysicsWorld>().RaycastClosest(ray, hit, maxDistance, triggers);
}

}  // namespace shelter
