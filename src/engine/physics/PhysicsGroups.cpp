// Kinematic bodies resting under one parent as one Bullet object (see GroupEntry): joining
// and leaving a group, refilling its compound, following its anchor.
#include "engine/physics/PhysicsWorldImpl.h"

#include <algorithm>

namespace shelter {

// A kinematic body that only its transform moves, under a parent, rests in the group of
// that parent.
bool PhysicsWorld::Impl::Groupable(const BodyEntry& b, const BodyKey& key) {
  return key.kinematic && !b.movesItself && b.rb->transform().parent() != nullptr;
}

GroupEntry& PhysicsWorld::Impl::GroupAt(Transform& anchor) {
  auto found = groupOf.find(&anchor);
  GroupEntry* g = found == groupOf.end() ? nullptr : found->second;
  if (!g) {
    std::unique_ptr<GroupEntry> e;
    if (freeGroups.empty()) {
      e = std::make_unique<GroupEntry>();
    } else {
      e = std::move(freeGroups.back());
      freeGroups.pop_back();
    }
    e->changes = &changes;
    e->anchor = &anchor;
    g = e.get();
    groups.push_back(std::move(e));
    groupOf[&anchor] = g;
  }
  // Also after the anchor's address was freed and taken again: a destroyed transform
  // drops its watchers.
  anchor.AddWatcher(*g);
  return *g;
}

void PhysicsWorld::Impl::JoinGroup(BodyEntry& b) {
  Transform& anchor = *b.rb->transform().parent();
  if (b.group && b.group->anchor != &anchor) LeaveGroup(b);
  if (b.inWorld) world->removeRigidBody(b.body.get());
  b.inWorld = false;
  ForgetPoses(b);
  if (!b.group) {
    GroupEntry& g = GroupAt(anchor);
    b.groupSlot = g.members.size();
    g.members.push_back(&b);
    b.group = &g;
  }
  b.RecordRest();
  // The group's object follows the anchor; the member hears only of its own moves.
  b.SetFollowsAncestors(false);
  b.group->dirty = true;
  changes.Touch(*b.group);
}

void PhysicsWorld::Impl::LeaveGroup(BodyEntry& b) {
  GroupEntry* g = b.group;
  if (!g) return;
  std::vector<BodyEntry*>& from = g->members;
  from[b.groupSlot] = from.back();
  from[b.groupSlot]->groupSlot = b.groupSlot;
  from.pop_back();
  b.group = nullptr;
  b.SetFollowsAncestors(true);
  for (ColliderEntry* s : b.solids) s->SetFollowsAncestors(true);
  // Its solids may still be children of the compound: no ray or step sees the group
  // before the next flush refills it.
  g->dirty = true;
  changes.Touch(*g);
}

void PhysicsWorld::Impl::ReleaseGroup(GroupEntry& g) {
  if (g.inWorld) RemoveGroupObject(g);
  Transform::RemoveWatcher(g);
  auto found = groupOf.find(g.anchor);
  if (found != groupOf.end() && found->second == &g) groupOf.erase(found);
  auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& e) { return e.get() == &g; });
  std::unique_ptr<GroupEntry> freed = std::move(*it);
  *it = std::move(groups.back());
  groups.pop_back();
  freed->Reset();
  freeGroups.push_back(std::move(freed));
}

// Refills the group's compound from its members' solids, where they are now.
void PhysicsWorld::Impl::Rebuild(GroupEntry& g) {
  if (g.inWorld) RemoveGroupObject(g);
  const btTransform pose = PoseOf(*g.anchor);
  const btTransform toLocal = pose.inverse();
  if (!g.compound) g.compound = std::make_unique<btCompoundShape>();
  btCompoundShape* compound = g.compound.get();
  while (compound->getNumChildShapes() > 0) compound->removeChildShapeByIndex(compound->getNumChildShapes() - 1);
  g.children.clear();
  for (BodyEntry* m : g.members) {
    m->RecordRest();
    for (ColliderEntry* s : m->solids) {
      s->child = static_cast<int>(g.children.size());
      g.children.push_back(s);
      compound->addChildShape(toLocal * ColliderPose(*s->collider), s->shape.get());
      s->version = s->collider->transform().worldVersion();
      // A solid on the member's own object moves with the group's object; one on an
      // object below the member still hears of every move above it.
      s->SetFollowsAncestors(&s->collider->transform() != &m->rb->transform());
    }
  }
  g.scale = g.anchor->lossyScale();
  g.version = g.anchor->worldVersion();
  g.dirty = g.recalc = false;
  if (g.children.empty()) return;  // nothing solid: nothing in the world
  if (!g.object) {
    g.object = std::make_unique<btCollisionObject>();
    g.object->setUserPointer(&g);
    g.object->setUserIndex(kOwnerGroup);
  }
  btCollisionObject& obj = *g.object;
  obj.setCollisionShape(compound);
  obj.setCollisionFlags(obj.getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
  obj.setWorldTransform(pose);
  btVector3 lo, hi;
  compound->getAabb(pose, lo, hi);
  // Paired like a kinematic body: with static triggers too, never with other solids no
  // force moves (the overlap filter).
  obj.setBroadphaseHandle(broadphase->createProxy(lo, hi, compound->getShapeType(), &obj,
                                                  btBroadphaseProxy::KinematicFilter, btBroadphaseProxy::AllFilter,
                                                  dispatcher.get()));
  world->updateSingleAabb(&obj);
  // Awake, so pairs with sleeping static triggers are still tested.
  obj.forceActivationState(DISABLE_DEACTIVATION);
  g.inWorld = true;
}

// The anchor moved: the group's object follows (a teleport, as for any kinematic body
// code moves through its transform).
void PhysicsWorld::Impl::SyncGroupPose(GroupEntry& g) {
  bool boxStale = false;
  if (g.recalc) {
    g.compound->recalculateLocalAabb();
    g.recalc = false;
    boxStale = true;
    if (g.inWorld) BumpShapeRevision(*g.object);
  }
  const std::uint64_t version = g.anchor->worldVersion();
  if (version != g.version && g.inWorld) {
    const btTransform pose = PoseOf(*g.anchor);
    g.object->setWorldTransform(pose);
    boxStale = true;
  }
  g.version = version;
  if (boxStale && g.inWorld) world->updateSingleAabb(g.object.get());
}

// Before the colliders are re-read: a group whose anchor changed its world scale has its
// children's shapes re-read and the compound refilled. A group none of whose members is
// still under its anchor is left alone: its members leave it at this flush.
void PhysicsWorld::Impl::CheckGroupScales() {
  for (GroupEntry* g : changes.groups) {
    // A destroyed anchor has dropped the group's watch; its members leave at this flush.
    if (!g || g->dirty || g->members.empty() || g->watched() != g->anchor) continue;
    // The scale first: the group's pose reads the anchor anyway, and it mostly holds.
    if (g->anchor->lossyScale() == g->scale) continue;
    const bool anchored = std::any_of(g->members.begin(), g->members.end(),
                                      [&](const BodyEntry* m) { return m->rb->transform().parent() == g->anchor; });
    if (!anchored) continue;
    g->dirty = true;
    for (ColliderEntry* c : g->children) changes.Touch(*c);
  }
}

}  // namespace shelter
