// Ray casts: a ray is checked against what code changed up to now (the world flushes
// first), and Bullet's hits are read back as colliders.
#include "engine/physics/PhysicsWorldImpl.h"

#include <algorithm>
#include <cmath>

namespace shelter {

// Casts rays through Bullet and turns its hits into RaycastHit values. PrepareRay checks the ray,
// flushes pending changes and sets the end points and length, so it must succeed before rayTest
// runs. Bullet then asks needsCollision about candidates and hands hits to addSingleResult, which
// either keeps the nearest or fills the caller's span.
bool PhysicsWorld::Impl::HitCollector::needsCollision(btBroadphaseProxy* proxy) const {
  if (!RayResultCallback::needsCollision(proxy)) return false;
  return triggers || !IsTrigger(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

btScalar PhysicsWorld::Impl::HitCollector::addSingleResult(btCollisionWorld::LocalRayResult& r,
                                                           bool normalInWorldSpace) {
  // For a compound, Bullet passes the child's index in this field, which leads to the one collider
  // that was hit.
  const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
  ColliderEntry* e = EntryOf(r.m_collisionObject, child);
  if (!e) return m_closestHitFraction;
  const btVector3 normal = normalInWorldSpace
                               ? r.m_hitNormalLocal
                               : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
  RaycastHit hit;
  hit.collider = e->collider;
  hit.point = ToGlm(from.lerp(to, r.m_hitFraction));
  hit.normal = ToGlm(normal.fuzzyZero() ? normal : normal.normalized());
  // A fraction of 0.25 on a ray of length 40 gives a distance of 10.
  hit.distance = r.m_hitFraction * length;
  m_collisionObject = r.m_collisionObject;
  if (closest) {
    best = hit;
    count = 1;
    m_closestHitFraction = r.m_hitFraction;
    // Returning the fraction shortens the ray, so later hits can only be nearer.
    return r.m_hitFraction;
  }
  // Once the span is full, further hits are dropped, even nearer ones.
  if (static_cast<std::size_t>(count) < out.size()) out[static_cast<std::size_t>(count++)] = hit;
  // Every hit along the ray is wanted, so the ray is never shortened.
  return m_closestHitFraction;
}

bool PhysicsWorld::Impl::PrepareRay(const Ray& ray, float maxDistance, HitCollector& cb) {
  const float len2 = glm::dot(ray.direction, ray.direction);
  // The negated comparison also rejects NaN.
  if (!(len2 > 1e-12f) || !std::isfinite(len2)) {
    Log::Warning("Physics raycast with a zero direction; nothing is hit");
    return false;
  }
  // An infinite maxDistance becomes kMaxRayLength, which keeps the end point finite.
  const float length = std::min(maxDistance, Physics::kMaxRayLength);
  if (!(length > 0.f)) return false;
  Flush();
  // Normalized so that maxDistance is in world units: direction (0, 0, 2) with maxDistance 5 ends
  // 5 away, not 10.
  const glm::vec3 dir = ray.direction / std::sqrt(len2);
  cb.from = ToBt(ray.origin);
  cb.to = ToBt(ray.origin + dir * length);
  cb.length = length;
  return true;
}

int PhysicsWorld::Raycast(const Ray& ray, std::span<RaycastHit> hits, float maxDistance,
                          QueryTriggerInteraction triggers) {
  Impl::HitCollector cb;
  cb.out = hits;
  cb.triggers = triggers == QueryTriggerInteraction::Collide;
  if (hits.empty() || !impl_->PrepareRay(ray, maxDistance, cb)) return 0;
  impl_->world->rayTest(cb.from, cb.to, cb);
  return cb.count;
}

bool PhysicsWorld::RaycastClosest(const Ray& ray, RaycastHit& hit, float maxDistance,
                                  QueryTriggerInteraction triggers) {
  Impl::HitCollector cb;
  cb.closest = true;
  cb.triggers = triggers == QueryTriggerInteraction::Collide;
  if (!impl_->PrepareRay(ray, maxDistance, cb)) return false;
  impl_->world->rayTest(cb.from, cb.to, cb);
  if (cb.count == 0) return false;
  hit = cb.best;
  return true;
}

}  // namespace shelter
