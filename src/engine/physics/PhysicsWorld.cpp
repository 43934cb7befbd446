// The physics world's lifetime and its public face; the work is done by the files named in
// PhysicsWorldImpl.h.
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/PhysicsWorldImpl.h"

#include <algorithm>
#include <typeinfo>

namespace shelter {

// Only `owner` is bound here; the Bullet objects come from the member initialisers, so `world`
// already exists when the body runs. The reserves set capacity, not limits.
PhysicsWorld::Impl::Impl(PhysicsWorld& o) : owner(o) {
  // Bullet would otherwise recompute the box of every object each step, resting ones included.
  // With this off, whoever moves an object that is not active has to refresh its box.
  world->setForceUpdateAllAabbs(false);
  TuneBroadphase();
  world->getPairCache()->setOverlapFilterCallback(&filter);
  previous.reserve(256);
  current.reserve(256);
  events.reserve(64);
  changes.colliders.reserve(256);
  changes.bodies.reserve(256);
  changes.groups.reserve(256);
  touched.reserve(256);
  graveyard.reserve(64);
}

PhysicsWorld::Impl::~Impl() {
  // Components can outlive the world, so their back pointers are cleared; otherwise a later
  // ~Rigidbody would call Remove on a destroyed world.
  for (auto& c : colliders) {
    if (c->object) RemoveObject(*c);
    Transform::RemoveWatcher(*c);
    c->collider->entry_ = nullptr;
    c->collider->world_ = nullptr;
  }
  for (auto& b : bodies) {
    if (b->inWorld) world->removeRigidBody(b->body.get());
    Transform::RemoveWatcher(*b);
    b->rb->entry_ = nullptr;
    b->rb->world_ = nullptr;
  }
  for (auto& g : groups) {
    if (g->inWorld) RemoveGroupObject(*g);
    Transform::RemoveWatcher(*g);
  }
  // Bullet holds raw pointers to these objects, so entries are freed only after the loops above
  // took them out.
  colliders.clear();
  bodies.clear();
  groups.clear();
  // Reset by hand because `filter` is declared after `world` and would otherwise be destroyed
  // before it.
  world.reset();
}

// `child` indexes the compound's parts: with three solids, 2 gives the third, while -1 or 3 falls
// back to the first.
ColliderEntry* PhysicsWorld::Impl::EntryOf(const btCollisionObject* o, int child) {
  if (o->getUserIndex() == kOwnerCollider) return static_cast<ColliderEntry*>(o->getUserPointer());
  if (o->getUserIndex() == kOwnerGroup) {
    auto* g = static_cast<GroupEntry*>(o->getUserPointer());
    if (g->children.empty()) return nullptr;
    if (child >= 0 && static_cast<std::size_t>(child) < g->children.size())
      return g->children[static_cast<std::size_t>(child)];
    return g->children.front();
  }
  if (o->getUserIndex() != kOwnerBody) return nullptr;
  auto* b = static_cast<BodyEntry*>(o->getUserPointer());
  // Such a body carries only the placeholder shape, so there is no collider to name.
  if (b->solids.empty()) return nullptr;
  if (child >= 0 && static_cast<std::size_t>(child) < b->solids.size())
    return b->solids[static_cast<std::size_t>(child)];
  return b->solids.front();
}

PhysicsWorld::PhysicsWorld(Scene& scene) : SceneSystem(scene), impl_(std::make_unique<Impl>(*this)) {}
// Defaulted here because unique_ptr needs the complete Impl to delete it.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::FixedStep(float dt) { impl_->FixedStep(dt); }

void PhysicsWorld::AfterFixedSteps() {
  const Time& time = scene().time();
  const double since = time.timeAsDouble() - time.fixedTimeAsDouble();
  // Subtracted as doubles to keep precision at large times. Half a step after the latest one gives
  // 0.5; the clamp prevents extrapolation.
  impl_->Interpolate(static_cast<float>(std::clamp(since / Time::kFixedDeltaTime, 0.0, 1.0)));
}

std::size_t PhysicsWorld::colliderCount() const { return impl_->colliders.size(); }
std::size_t PhysicsWorld::bodyCount() const { return impl_->bodies.size(); }
std::uint64_t PhysicsWorld::rereadCount() const { return impl_->changes.reread; }

void PhysicsWorld::Add(Collider& collider) { impl_->Add(collider); }
void PhysicsWorld::Remove(Collider& collider) { impl_->Remove(collider); }
void PhysicsWorld::Add(Rigidbody& body) { impl_->Add(body); }
void PhysicsWorld::Remove(Rigidbody& body) { impl_->Remove(body); }
void PhysicsWorld::Edited(Collider& collider) {
  if (collider.entry_) impl_->changes.Touch(*collider.entry_);
}
void PhysicsWorld::Edited(Rigidbody& body) {
  if (body.entry_) impl_->changes.Touch(*body.entry_);
}

Rigidbody* PhysicsWorld::FindAttachedBody(const Collider& collider) {
  // Asked for every collider that moved, so it compares types instead of casting: a
  // Rigidbody is never subclassed (the class is final).
  for (const GameObject* o = &collider.gameObject(); o; o = o->parent()) {
    for (std::size_t i = 0; i < o->componentCount(); ++i) {
      Component& c = o->component(i);
      if (typeid(c) != typeid(Rigidbody)) continue;
      auto& rb = static_cast<Rigidbody&>(c);
      // An unregistered body is passed over and the search goes on upward.
      if (rb.entry_) return &rb;
    }
  }
  return nullptr;
}

}  // namespace shelter
