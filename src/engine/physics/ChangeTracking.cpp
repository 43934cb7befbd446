// What code changed since the last flush: the entries' watch on their transforms, and the
// flush that hands the changes to Bullet.
#include "engine/physics/PhysicsWorldImpl.h"

#include <utility>

namespace shelter {
namespace detail {

bool BodyEntry::RestsInGroup() const {
  const Transform& t = rb->transform();
  return t.parent() == group->anchor && t.localPosition() == restPosition && t.localRotation() == restRotation &&
         t.localScale() == restScale;
}

void Changes::Touch(GroupEntry& g) {
  if (g.dirtySlot >= 0) return;
  g.dirtySlot = static_cast<std::ptrdiff_t>(groups.size());
  groups.push_back(&g);
}

void Changes::Touch(ColliderEntry& c) {
  if (c.dirtySlot >= 0) return;
  c.dirtySlot = static_cast<std::ptrdiff_t>(colliders.size());
  colliders.push_back(&c);
}

void Changes::Touch(BodyEntry& b) {
  if (b.dirtySlot >= 0) return;
  b.dirtySlot = static_cast<std::ptrdiff_t>(bodies.size());
  bodies.push_back(&b);
}

void ColliderEntry::WorldPoseChanged(Transform& t) {
  // A solid on the body's own object moves with the body's write-back, which is no edit.
  if (body && changes->writingBack == body && inCompound && &t == &body->rb->transform()) return;
  // A solid of a grouped body at rest moves with the group's body (its scale is checked
  // by the group).
  if (body && body->group && inCompound && &t == &body->rb->transform() && body->RestsInGroup()) return;
  changes->Touch(*this);
}

}  // namespace detail

// Everything code changed since the last step reaches Bullet here: the colliders and
// bodies that moved or were edited since the last flush, and nothing else. Right before a
// step (`stepFollows`) the broad-phase boxes of awake objects are left to the step, which
// recomputes every one of them anyway; before a query they are brought up to date here.
void PhysicsWorld::Impl::Flush(bool stepFollows) {
  if (changes.colliders.empty() && changes.bodies.empty() && changes.groups.empty()) return;
  CheckGroupScales();
  // Placing or unplacing a solid marks its body for a rebuild, which may add to the
  // bodies' list; the colliders' list grows only from transform moves and edits.
  for (std::size_t i = 0; i < changes.colliders.size(); ++i) {
    ColliderEntry* c = changes.colliders[i];
    if (!c) continue;
    ++changes.reread;
    // Re-parenting moves a transform, so only moved colliders can have changed bodies.
    if (std::exchange(c->recheckAttachment, false) ||
        (c->collider->transform().worldVersion() != c->version && !SameAncestors(*c)))
      ResolveAttachment(*c);
    const ShapeKey key = MakeKey(*c->collider);
    if (!c->built || !(key == c->key)) Rebuild(*c, key);
  }
  for (std::size_t i = 0; i < changes.bodies.size(); ++i) {
    BodyEntry* b = changes.bodies[i];
    if (!b) continue;
    ++changes.reread;
    const BodyKey key = MakeBodyKey(*b->rb);
    if (b->rb->pendingPosition_ || b->rb->pendingRotation_) b->movesItself = true;
    const bool regroup = b->group ? !Groupable(*b, key) || b->rb->transform().parent() != b->group->anchor
                                  : b->built && Groupable(*b, key);
    if (b->dirty || (!b->inWorld && !b->group) || !(key == b->key) || regroup) Rebuild(*b, key);
  }
  for (BodyEntry* b : changes.bodies) {
    if (!b) continue;
    if (b->group) {
      b->RecordRest();
    } else {
      SyncBodyPose(*b, stepFollows);
    }
    b->dirtySlot = -1;
    if (!b->stepTouched) {
      b->stepTouched = true;
      touched.push_back(b);
    }
  }
  for (ColliderEntry* c : changes.colliders) {
    if (!c) continue;
    SyncColliderPose(*c, stepFollows);
    c->dirtySlot = -1;
  }
  for (std::size_t i = 0; i < changes.groups.size(); ++i) {
    GroupEntry* g = changes.groups[i];
    g->dirtySlot = -1;
    if (g->members.empty()) {
      ReleaseGroup(*g);
      continue;
    }
    if (g->dirty) {
      Rebuild(*g);
    } else {
      SyncGroupPose(*g);
    }
  }
  graveyard.clear();
  changes.bodies.clear();
  changes.colliders.clear();
  changes.groups.clear();
}

void PhysicsWorld::Impl::Touch(BodyEntry& b) {
  changes.Touch(b);
  b.dirty = true;
}

// A moved object's broad-phase box: now, unless the coming step recomputes it (it does so
// for every awake object of the world; sleeping static colliders are left alone).
void PhysicsWorld::Impl::UpdateBox(btCollisionObject& object, bool stepFollows) {
  if (stepFollows && object.isActive() && object.getWorldArrayIndex() >= 0) return;
  world->updateSingleAabb(&object);
}

void PhysicsWorld::Impl::SyncBodyPose(BodyEntry& b, bool stepFollows) {
  Rigidbody& rb = *b.rb;
  btRigidBody& body = *b.body;
  const std::uint64_t version = rb.transform().worldVersion();
  if (version != b.version) {
    ForgetPoses(b);
    const btTransform pose = PoseOf(rb.transform());
    body.setWorldTransform(pose);
    body.setInterpolationWorldTransform(pose);
    UpdateBox(body, stepFollows);
    b.version = version;
  }
  if (!rb.pendingPosition_ && !rb.pendingRotation_) return;
  btTransform t = body.getWorldTransform();
  if (rb.pendingPosition_) t.setOrigin(ToBt(*rb.pendingPosition_));
  if (rb.pendingRotation_) t.setRotation(ToBt(glm::normalize(*rb.pendingRotation_)));
  rb.pendingPosition_.reset();
  rb.pendingRotation_.reset();
  body.setWorldTransform(t);
  // A kinematic body keeps its previous pose as the start of the sweep, so Bullet gives
  // it the velocity that pushes dynamic bodies out of its way.
  if (!b.key.kinematic) body.setInterpolationWorldTransform(t);
  UpdateBox(body, stepFollows);
  b.moved = true;
}

void PhysicsWorld::Impl::SyncColliderPose(ColliderEntry& c, bool stepFollows) {
  const std::uint64_t version = c.collider->transform().worldVersion();
  if (version == c.version) return;
  c.version = version;
  if (c.object) {
    c.object->setWorldTransform(ColliderPose(*c.collider));
    UpdateBox(*c.object, stepFollows);
    return;
  }
  if (c.inCompound && c.body->group) {
    // Moved relative to the group's object; a refill of the compound places it anyway.
    GroupEntry& g = *c.body->group;
    if (g.dirty) return;
    const btTransform local = PoseOf(*g.anchor).inverse() * ColliderPose(*c.collider);
    g.compound->updateChildTransform(c.child, local, false);
    g.recalc = true;
    changes.Touch(g);
    return;
  }
  if (!c.inCompound || &c.collider->gameObject() == &c.body->rb->gameObject()) return;
  // A child collider that moved relative to its body (animated parts).
  const btTransform local = PoseOf(c.body->rb->transform()).inverse() * ColliderPose(*c.collider);
  c.body->compound->updateChildTransform(c.child, local, true);
  BumpShapeRevision(*c.body->body);
}

}  // namespace shelter
