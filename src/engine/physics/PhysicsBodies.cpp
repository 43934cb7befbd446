// Colliders and bodies coming and going, and the Bullet objects built for them: a static
// collider's own object, a body's compound of solids and its rigid body.
#include "engine/physics/PhysicsWorldImpl.h"

#include <algorithm>
#include <utility>

namespace shelter {

// Keeps the world's entries for colliders and bodies, and builds their Bullet objects from them.
// Adding takes an entry from a free list or makes one, watches the transform and touches the
// change list; the Rebuild overloads then make shape, object or body. A solid collider with a body
// becomes a child of that body's compound, while a trigger or a collider without a body gets a
// collision object of its own. Entries store their own positions in the lists that hold them, so
// removal swaps in the last element and must correct its stored position. Unplace reads the
// collider's body, so it has to run before SetBody changes it.
void PhysicsWorld::Impl::Add(Collider& c) {
  if (c.entry_) return;
  std::unique_ptr<ColliderEntry> e;
  if (freeColliders.empty()) {
    e = std::make_unique<ColliderEntry>();
  } else {
    e = std::move(freeColliders.back());
    freeColliders.pop_back();
  }
  e->changes = &changes;
  e->collider = &c;
  e->index = colliders.size();
  Rigidbody* rb = FindAttachedBody(c);
  SetBody(*e, rb ? rb->entry_ : nullptr);
  c.transform().AddWatcher(*e);
  c.entry_ = e.get();
  changes.Touch(*e);
  colliders.push_back(std::move(e));
}

void PhysicsWorld::Impl::Remove(Collider& c) {
  ColliderEntry* e = c.entry_;
  c.entry_ = nullptr;
  c.world_ = nullptr;
  if (!e) return;
  Unplace(*e);
  SetBody(*e, nullptr);
  Transform::RemoveWatcher(*e);
  // A body's compound may still point at this shape until it is refilled, and Bullet doesn't own
  // shapes, so the shape is parked instead of destroyed.
  if (e->shape) graveyard.push_back(std::move(e->shape));
  // The slot is nulled, not erased, so the slots stored in other touched entries stay right.
  if (e->dirtySlot >= 0) changes.colliders[static_cast<std::size_t>(e->dirtySlot)] = nullptr;
  const std::size_t i = e->index;
  // With five colliders, removing index 1 puts the entry from index 4 there and renumbers it to 1.
  // Removing the last one swaps it with itself.
  std::swap(colliders[i], colliders.back());
  colliders[i]->index = i;
  std::unique_ptr<ColliderEntry> freed = std::move(colliders.back());
  colliders.pop_back();
  freed->Reset();
  freeColliders.push_back(std::move(freed));
}

// Keeps body->members in step with each collider's body.
void PhysicsWorld::Impl::SetBody(ColliderEntry& c, BodyEntry* body) {
  if (c.body == body) return;
  if (c.body) {
    std::vector<ColliderEntry*>& from = c.body->members;
    from[c.memberSlot] = from.back();
    from[c.memberSlot]->memberSlot = c.memberSlot;
    from.pop_back();
  }
  c.body = body;
  if (body) {
    c.memberSlot = body->members.size();
    body->members.push_back(&c);
  }
}

void PhysicsWorld::Impl::Add(Rigidbody& rb) {
  if (rb.entry_) return;
  std::unique_ptr<BodyEntry> e;
  if (freeBodies.empty()) {
    e = std::make_unique<BodyEntry>();
  } else {
    e = std::move(freeBodies.back());
    freeBodies.pop_back();
  }
  e->changes = &changes;
  e->rb = &rb;
  e->index = bodies.size();
  rb.transform().AddWatcher(*e);
  rb.entry_ = e.get();
  changes.Touch(*e);
  bodies.push_back(std::move(e));
  // Colliders at or below the body's object may move with it from now on.
  RecheckAttachments(rb.gameObject());
}

void PhysicsWorld::Impl::RecheckAttachments(GameObject& object) {
  for (std::size_t i = 0; i < object.componentCount(); ++i) {
    auto* c = dynamic_cast<Collider*>(&object.component(i));
    // A collider without an entry needs no recheck: Add looks up its body when it is registered.
    if (!c || !c->entry_) continue;
    c->entry_->recheckAttachment = true;
    changes.Touch(*c->entry_);
  }
  for (std::size_t i = 0; i < object.childCount(); ++i) RecheckAttachments(object.child(i));
}

void PhysicsWorld::Impl::Remove(Rigidbody& rb) {
  BodyEntry* e = rb.entry_;
  rb.entry_ = nullptr;
  rb.world_ = nullptr;
  if (!e) return;
  // SetBody pops the member from this list, so the loop ends, and taking the last one moves no
  // others.
  while (!e->members.empty()) {
    ColliderEntry& c = *e->members.back();
    Unplace(c);
    SetBody(c, nullptr);
    c.built = false;  // placed again, static or on another body, at the next flush
    c.recheckAttachment = true;
    changes.Touch(c);
  }
  LeaveGroup(*e);
  if (e->inWorld) world->removeRigidBody(e->body.get());
  Transform::RemoveWatcher(*e);
  // Must follow the loop above, since unplacing a solid touches this body. The entry is about to
  // be reset and reused, so no list may keep a pointer to it.
  if (e->dirtySlot >= 0) changes.bodies[static_cast<std::size_t>(e->dirtySlot)] = nullptr;
  SetDynamic(*e, false);
  std::erase(touched, e);
  const std::size_t i = e->index;
  std::swap(bodies[i], bodies.back());
  bodies[i]->index = i;
  std::unique_ptr<BodyEntry> freed = std::move(bodies.back());
  bodies.pop_back();
  freed->Reset();
  freeBodies.push_back(std::move(freed));
}

void PhysicsWorld::Impl::SetDynamic(BodyEntry& b, bool dynamic) {
  // A slot of -1 means the body is not in dynamics, so asking for the state it already has does
  // nothing.
  if ((b.dynamicSlot >= 0) == dynamic) return;
  if (dynamic) {
    b.dynamicSlot = static_cast<std::ptrdiff_t>(dynamics.size());
    dynamics.push_back(&b);
    return;
  }
  const auto slot = static_cast<std::size_t>(b.dynamicSlot);
  dynamics[slot] = dynamics.back();
  dynamics[slot]->dynamicSlot = b.dynamicSlot;
  dynamics.pop_back();
  // Comes last: if b was the final element, the renumbering above has just written the old slot
  // back into b.
  b.dynamicSlot = -1;
}

void PhysicsWorld::Impl::Unplace(ColliderEntry& c) {
  if (c.object) {
    RemoveObject(c);
    c.object.reset();
  }
  if (c.inCompound) {
    std::erase(c.body->solids, &c);
    Touch(*c.body);
    c.inCompound = false;
    c.child = -1;
    // A group's rebuild may have turned this off for a solid on the member's own object; outside
    // the group it must hear of its ancestors' moves again.
    c.SetFollowsAncestors(true);
  }
}

void PhysicsWorld::Impl::Place(ColliderEntry& c) {
  // Needs c.key and c.shape to be set. Solids get no object here; the body's Rebuild adds their
  // shapes to the compound. A trigger stays separate because the no-response flag applies to a
  // whole object.
  if (c.body && !c.key.trigger) {
    c.body->solids.push_back(&c);
    Touch(*c.body);
    c.inCompound = true;
    return;
  }
  auto obj = std::make_unique<btCollisionObject>();
  obj->setCollisionShape(c.shape.get());
  obj->setUserPointer(&c);
  // The user pointer is untyped; this index tells whether it leads to a collider, a body or a
  // group.
  obj->setUserIndex(kOwnerCollider);
  int flags = obj->getCollisionFlags();
  if (c.key.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  if (!c.body) flags |= btCollisionObject::CF_STATIC_OBJECT;
  obj->setCollisionFlags(flags);
  obj->setWorldTransform(ColliderPose(*c.collider));
  const int group = c.body ? btBroadphaseProxy::SensorTrigger : btBroadphaseProxy::StaticFilter;
  // The XOR clears the static bit from a mask of all ones, so a static collider does not ask to be
  // paired with other static ones.
  const int mask =
      c.body ? btBroadphaseProxy::AllFilter : btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;
  if (c.body) {
    world->addCollisionObject(obj.get(), group, mask);
  } else {
    // A static collider lives in the broad phase only: Bullet's step walks every object
    // of its world several times over (boxes, islands, kinematic states), and a scene's
    // thousands of static colliders would make every step cost the whole scene. Pairs,
    // contacts and ray casts all go through the broad phase, so they still see it.
    obj->setBroadphaseHandle(CreateRestingProxy(*obj, group, mask));
    KeepTreesBalanced();
  }
  // Static colliders sleep, so Bullet leaves their boxes alone; the world updates them
  // itself when their transform moves.
  obj->forceActivationState(c.body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  c.version = c.collider->transform().worldVersion();
  c.object = std::move(obj);
}

void PhysicsWorld::Impl::Rebuild(ColliderEntry& c, const ShapeKey& key) {
  // The old object points at the old shape, so it goes before the shape is replaced.
  Unplace(c);
  if (c.shape) graveyard.push_back(std::move(c.shape));
  // A box of size 1 under a scale of 0 has no extent but was not authored so, and gives no
  // warning. The exchange stands last, so the flag is set only when the warning is really logged.
  if (HasZeroExtent(key) && AuthoredZero(c.collider->geometry()) && !std::exchange(c.warnedZero, true))
    Log::Warningf("{} on '{}' has a zero or negative size; it is given a size of {}", c.collider->TypeName(),
                  c.collider->gameObject().path(), kMinExtent);
  c.shape = BuildShape(key);
  // Place reads the trigger flag from the key, so the key is stored first.
  c.key = key;
  c.built = true;
  Place(c);
}

// Compares the collider's ancestors with the recorded ones, recording them anew if not.
bool PhysicsWorld::Impl::SameAncestors(ColliderEntry& c) {
  std::size_t n = 0;
  bool same = true;
  for (const Transform* t = c.collider->transform().parent(); t; t = t->parent(), ++n) {
    if (n == ColliderEntry::kChain) {
      // A length no recorded chain can have: a collider nested deeper than kChain compares as
      // changed every time.
      c.chainLength = ColliderEntry::kChain + 1;
      return false;
    }
    if (c.chain[n] != t) {
      same = false;
      c.chain[n] = t;
    }
  }
  // The length catches a shortened chain: with A, B, C recorded and A, B now, no element differs,
  // but 2 is not 3.
  same = same && n == c.chainLength;
  c.chainLength = n;
  return same;
}

void PhysicsWorld::Impl::ResolveAttachment(ColliderEntry& c) {
  // Called to record the present ancestors; the answer is not needed.
  SameAncestors(c);
  Rigidbody* rb = FindAttachedBody(*c.collider);
  BodyEntry* now = rb ? rb->entry_ : nullptr;
  if (now == c.body) return;
  Unplace(c);
  SetBody(c, now);
  // A collider not yet built has no current shape to place; its Rebuild will place it.
  if (c.built) Place(c);
}

void PhysicsWorld::Impl::Rebuild(BodyEntry& b, const BodyKey& key) {
  Rigidbody& rb = *b.rb;
  // A grouped body has no rigid body of its own in the world; its solids become children of the
  // group's compound.
  if (Groupable(b, key)) {
    if (b.solids.empty() && !b.warnedEmpty && !HasTrigger(b)) {
      Log::Warningf("Rigidbody on '{}' has no collider; it collides with nothing", rb.gameObject().path());
      b.warnedEmpty = true;
    }
    JoinGroup(b);
    b.built = true;
    b.version = rb.transform().worldVersion();
    b.key = key;
    b.dirty = false;
    SetDynamic(b, false);
    return;
  }
  LeaveGroup(b);
  // Bullet files a body by its flags and filter when it is added, so it is taken out while these
  // change and added again below.
  if (b.inWorld) world->removeRigidBody(b.body.get());
  b.inWorld = false;
  // Rebuilt where the transform shows it, so its colliders keep their offsets.
  ForgetPoses(b);
  const btTransform pose = PoseOf(rb.transform());
  const btTransform toLocal = pose.inverse();
  // The compound is refilled rather than replaced, so rebuilding allocates nothing new.
  if (!b.compound) b.compound = std::make_unique<btCompoundShape>();
  btCompoundShape* compound = b.compound.get();
  while (compound->getNumChildShapes() > 0) compound->removeChildShapeByIndex(compound->getNumChildShapes() - 1);
  for (std::size_t i = 0; i < b.solids.size(); ++i) {
    ColliderEntry& s = *b.solids[i];
    // The compound was just emptied and is filled in this order, so a child's index equals its
    // place in solids.
    s.child = static_cast<int>(i);
    // For an unrotated body at x = 10, a collider at x = 12 becomes a child at x = 2.
    compound->addChildShape(toLocal * ColliderPose(*s.collider), s.shape.get());
    s.version = s.collider->transform().worldVersion();
  }
  const bool empty = b.solids.empty();
  if (empty && !b.warnedEmpty && !HasTrigger(b)) {
    Log::Warningf("Rigidbody on '{}' has no collider; it collides with nothing", rb.gameObject().path());
    b.warnedEmpty = true;
  }
  btCollisionShape* shape = empty ? static_cast<btCollisionShape*>(placeholder.get()) : compound;

  float mass = key.mass;
  if (!key.kinematic && !(mass > 0.f) && !(b.key == key && b.built)) {
    Log::Warningf("Rigidbody on '{}' has mass {}; a body needs a positive mass, using 1", rb.gameObject().path(), mass);
  }
  // A dynamic mass of -2 becomes 1, and so does NaN, which fails the comparison. The kinematic
  // case follows and wins with 0, Bullet's mark for a body no force moves.
  if (!(mass > 0.f)) mass = 1.f;
  if (key.kinematic) mass = 0.f;
  btVector3 inertia(0, 0, 0);
  if (mass > 0.f) shape->calculateLocalInertia(mass, inertia);

  if (!b.body) {
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserPointer(&b);
    b.body->setUserIndex(kOwnerBody);
  } else {
    b.body->setCollisionShape(shape);
    b.body->setMassProps(mass, inertia);
  }
  btRigidBody& body = *b.body;
  // Bullet marks a body of mass 0 as static, so that flag is cleared before the kinematic one is
  // set.
  int flags =
      body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (key.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  body.setCollisionFlags(flags);
  // World gravity is replaced by the body's own (useGravity); no gyroscopic terms, so a
  // body with frozen axes keeps its rotation exactly.
  body.setFlags(BT_DISABLE_WORLD_GRAVITY);
  body.setWorldTransform(pose);
  // Bullet derives a kinematic body's velocity from the gap between these two poses; equal poses
  // keep a rebuild from counting as motion.
  body.setInterpolationWorldTransform(pose);
  body.setLinearFactor(ToBt(Unfrozen(key.constraints, 0)));
  body.setAngularFactor(ToBt(Unfrozen(key.constraints, 3)));
  body.setDamping(0.f, 0.f);
  const glm::vec3 v = key.kinematic ? glm::vec3(0.f) : rb.velocity_;
  const glm::vec3 w = key.kinematic ? glm::vec3(0.f) : rb.angularVelocity_;
  body.setLinearVelocity(ToBt(v));
  body.setAngularVelocity(ToBt(w));
  body.setInterpolationLinearVelocity(ToBt(v));
  body.setInterpolationAngularVelocity(ToBt(w));
  // The world inertia depends on the rotation, so this follows setWorldTransform.
  body.updateInertiaTensor();
  // The placeholder shape only gives Bullet something to hold; group and mask 0 keep it from
  // meeting anything.
  const int group = empty ? 0 : key.kinematic ? btBroadphaseProxy::KinematicFilter : btBroadphaseProxy::DefaultFilter;
  const int mask = empty ? 0 : btBroadphaseProxy::AllFilter;
  world->addRigidBody(&body, group, mask);
  body.forceActivationState(DISABLE_DEACTIVATION);
  if (key.kinematic) body.setGravity(btVector3(0, 0, 0));
  b.inWorld = true;
  b.built = true;
  b.version = rb.transform().worldVersion();
  b.key = key;
  b.dirty = false;
  SetDynamic(b, !key.kinematic);
}

}  // namespace shelter
