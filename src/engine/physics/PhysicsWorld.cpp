#include "engine/physics/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <array>
#include <typeinfo>
#include <unordered_map>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace shelter {
namespace detail {

struct BodyEntry;
struct ColliderEntry;
struct GroupEntry;

// What changed since the last flush: colliders and bodies whose transform moved or whose
// fields code edited. A flush visits only these, so its cost follows what moved, not the
// size of the scene.
struct Changes {
  std::vector<ColliderEntry*> colliders;
  std::vector<BodyEntry*> bodies;
  std::vector<GroupEntry*> groups;
  // The body whose simulated pose the world is writing into its transform: that move is
  // no change for the world to pick up.
  const BodyEntry* writingBack = nullptr;
  std::uint64_t reread = 0;

  void Touch(ColliderEntry& c);
  void Touch(BodyEntry& b);
  void Touch(GroupEntry& g);
};

// What the world last built for a collider, in world units; any difference rebuilds it.
struct ShapeKey {
  ColliderShape shape = ColliderShape::Box;
  glm::vec3 dims{0.f};  // box half extents; sphere (radius); capsule (radius, cylinder length)
  glm::vec3 center{0.f};
  int direction = 1;
  bool trigger = false;
  bool operator==(const ShapeKey&) const = default;
};

struct ColliderEntry final : TransformWatcher {
  Changes* changes = nullptr;
  Collider* collider = nullptr;
  std::size_t index = 0;
  BodyEntry* body = nullptr;  // the body it moves with
  std::size_t memberSlot = 0;  // in body->members
  std::ptrdiff_t dirtySlot = -1;  // in changes->colliders, or -1
  bool recheckAttachment = false;
  // The collider's ancestors when its body was last looked for: while they are the same,
  // a move cannot have changed which body it moves with (bodies coming and going recheck
  // their colliders themselves).
  static constexpr std::size_t kChain = 8;
  std::array<const Transform*, kChain> chain{};
  std::size_t chainLength = kChain + 1;  // longer than kChain: unknown, look again
  std::unique_ptr<btCollisionShape> shape;
  // Own collision object for static colliders and for triggers; solid colliders of a body
  // are children of the body's compound instead.
  std::unique_ptr<btCollisionObject> object;
  ShapeKey key;
  bool built = false;
  bool inCompound = false;
  // A zero size is said once, not at every rebuild.
  bool warnedZero = false;
  int child = -1;
  std::uint64_t version = 0;  // transform version last handed to Bullet

  void WorldPoseChanged(Transform& t) override;
  // Back to a fresh entry, for reuse (the caller has unplaced it and stopped watching).
  void Reset() {
    changes = nullptr;
    collider = nullptr;
    index = 0;
    body = nullptr;
    memberSlot = 0;
    dirtySlot = -1;
    recheckAttachment = false;
    chain = {};
    chainLength = kChain + 1;
    shape.reset();
    object.reset();
    key = ShapeKey{};
    built = inCompound = warnedZero = false;
    SetFollowsAncestors(true);
    child = -1;
    version = 0;
  }
};

struct BodyKey {
  bool kinematic = false;
  float mass = 0.f;
  std::uint8_t constraints = 0;
  bool operator==(const BodyKey&) const = default;
};

struct BodyEntry final : TransformWatcher {
  Changes* changes = nullptr;
  Rigidbody* rb = nullptr;
  std::size_t index = 0;
  std::ptrdiff_t dirtySlot = -1;    // in changes->bodies, or -1
  std::ptrdiff_t dynamicSlot = -1;  // in the world's list of dynamic bodies, or -1
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> body;
  std::vector<ColliderEntry*> solids;
  // Every collider moving with this body, solid or trigger.
  std::vector<ColliderEntry*> members;
  BodyKey key;
  bool dirty = true;
  bool inWorld = false;
  bool moved = false;
  bool warnedEmpty = false;
  std::uint64_t version = 0;
  // The last two simulated poses of an interpolated body; `hasPoses` is false until a step
  // after a teleport or a rebuild has given it a pose to start from.
  glm::vec3 fromPosition{0.f}, toPosition{0.f};
  glm::quat fromRotation{1.f, 0.f, 0.f, 0.f}, toRotation{1.f, 0.f, 0.f, 0.f};
  bool hasPoses = false;
  bool built = false;  // built once since it was taken into use
  bool stepTouched = false;  // in the world's list of bodies touched since the last step
  // A kinematic body resting under a parent shares that parent's group body (see
  // GroupEntry) instead of having its own, until it moves itself or leaves the parent.
  GroupEntry* group = nullptr;
  std::size_t groupSlot = 0;  // in group->members
  bool movesItself = false;   // MovePosition or MoveRotation was used: its own body for good
  // Its local pose when its solids were placed in the group's compound.
  glm::vec3 restPosition{0.f}, restScale{1.f};
  glm::quat restRotation{1.f, 0.f, 0.f, 0.f};

  // Still where the group's compound has it: under the group's object at the same local
  // pose, so a move of that object (or above) carries it along without a re-read.
  bool RestsInGroup() const;
  void RecordRest() {
    const Transform& t = rb->transform();
    restPosition = t.localPosition();
    restRotation = t.localRotation();
    restScale = t.localScale();
  }

  void WorldPoseChanged(Transform&) override {
    if (changes->writingBack == this || (group && RestsInGroup())) return;
    changes->Touch(*this);
  }
  // Back to a fresh entry, for reuse; the Bullet body, its compound and the lists keep
  // their memory.
  void Reset() {
    changes = nullptr;
    rb = nullptr;
    index = 0;
    dirtySlot = dynamicSlot = -1;
    solids.clear();
    members.clear();
    key = BodyKey{};
    dirty = true;
    inWorld = moved = warnedEmpty = false;
    version = 0;
    built = stepTouched = false;
    group = nullptr;
    groupSlot = 0;
    movesItself = false;
    SetFollowsAncestors(true);
    fromPosition = toPosition = glm::vec3(0.f);
    fromRotation = toRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
    hasPoses = false;
  }
};

// The kinematic bodies resting under one parent object (the attached pieces of a broken
// crate under its model) as one Bullet object at that object's pose, with every solid of
// every member as a child of its compound: when the object moves (a shake), one object
// moves instead of one body per piece, and the members are not re-read. Ray hits and contacts
// still name each child's own collider, and each member is still its own Rigidbody for
// attachedRigidbody() and contact reports. A member that moves relative to the object has
// its children moved in the compound; one that turns dynamic, is moved with MovePosition
// or MoveRotation, leaves the object or is switched off leaves the group.
struct GroupEntry final : TransformWatcher {
  Changes* changes = nullptr;
  Transform* anchor = nullptr;  // the members' parent
  std::vector<BodyEntry*> members;
  std::vector<ColliderEntry*> children;  // by child index of the compound
  std::unique_ptr<btCompoundShape> compound;
  // Lives in the broad phase only, like a static collider: Bullet's step walks none of its
  // lists for it, and a move from code is a teleport for any body anyway.
  std::unique_ptr<btCollisionObject> object;
  glm::vec3 scale{1.f};       // the anchor's world scale the children were placed at
  std::uint64_t version = 0;  // the anchor's transform version last handed to Bullet
  std::ptrdiff_t dirtySlot = -1;  // in changes->groups, or -1
  bool dirty = true;    // members or their solids changed: the compound is refilled
  bool recalc = false;  // a child moved in the compound: its box is recomputed
  bool inWorld = false;

  void WorldPoseChanged(Transform&) override { changes->Touch(*this); }
  void Reset() {
    changes = nullptr;
    anchor = nullptr;
    members.clear();
    children.clear();
    scale = glm::vec3(1.f);
    version = 0;
    dirtySlot = -1;
    dirty = true;
    recalc = inWorld = false;
  }
};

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

using detail::BodyEntry;
using detail::BodyKey;
using detail::Changes;
using detail::ColliderEntry;
using detail::GroupEntry;
using detail::ShapeKey;

namespace {

constexpr int kOwnerCollider = 1;
constexpr int kOwnerBody = 2;
constexpr int kOwnerGroup = 3;
// Smallest extent a shape is given, so degenerate authoring input stays usable.
constexpr float kMinExtent = 0.001f;
// Shapes closer than this count as touching, so resting contacts do not flicker.
constexpr float kContactOffset = 0.01f;

btVector3 ToBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
btQuaternion ToBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
glm::quat ToGlm(const btQuaternion& q) { return glm::quat(q.w(), q.x(), q.y(), q.z()); }

btTransform PoseOf(const Transform& t) { return btTransform(ToBt(t.rotation()), ToBt(t.position())); }
btTransform ColliderPose(const Collider& c) {
  const Transform& t = c.transform();
  return btTransform(ToBt(t.rotation()), ToBt(t.TransformPoint(c.center)));
}

glm::vec3 Unfrozen(std::uint8_t constraints, int firstBit) {
  glm::vec3 f{1.f};
  for (int axis = 0; axis < 3; ++axis)
    if (constraints & (1 << (firstBit + axis))) f[axis] = 0.f;
  return f;
}

// The collider's own size, before its object's scale: an object scaled down to nothing (a
// piece shrinking away) is no authoring fault.
bool AuthoredZero(const ColliderGeometry& g) {
  switch (g.shape) {
    case ColliderShape::Box: return !(g.size.x > 0.f && g.size.y > 0.f && g.size.z > 0.f);
    case ColliderShape::Sphere:
    case ColliderShape::Capsule: return !(g.radius > 0.f);
  }
  return false;
}

ShapeKey MakeKey(const Collider& c) {
  const ColliderGeometry g = c.geometry();
  const glm::vec3 s = glm::abs(c.transform().lossyScale());
  ShapeKey k;
  k.shape = g.shape;
  k.center = g.center;
  k.trigger = c.isTrigger;
  k.direction = std::clamp(g.direction, 0, 2);
  switch (g.shape) {
    case ColliderShape::Box: k.dims = g.size * s * 0.5f; break;
    case ColliderShape::Sphere: k.dims = glm::vec3(g.radius * std::max({s.x, s.y, s.z}), 0.f, 0.f); break;
    case ColliderShape::Capsule: {
      const int a = k.direction;
      const float r = g.radius * std::max(s[(a + 1) % 3], s[(a + 2) % 3]);
      const float h = g.height * s[a];
      k.dims = glm::vec3(r, std::max(0.f, h - 2.f * r), 0.f);
      break;
    }
  }
  return k;
}

bool HasZeroExtent(const ShapeKey& k) {
  switch (k.shape) {
    case ColliderShape::Box: return !(k.dims.x > kMinExtent && k.dims.y > kMinExtent && k.dims.z > kMinExtent);
    case ColliderShape::Sphere:
    case ColliderShape::Capsule: return !(k.dims.x > kMinExtent);
  }
  return false;
}

std::unique_ptr<btCollisionShape> BuildShape(const ShapeKey& k) {
  switch (k.shape) {
    case ColliderShape::Box: {
      const glm::vec3 half = glm::max(k.dims, glm::vec3(kMinExtent));
      auto box = std::make_unique<btBoxShape>(ToBt(half));
      // Bullet's margin eats into the box; thin boxes (floors, trigger plates) keep their size.
      box->setMargin(std::min(box->getMargin(), std::min({half.x, half.y, half.z})));
      return box;
    }
    case ColliderShape::Sphere: return std::make_unique<btSphereShape>(std::max(k.dims.x, kMinExtent));
    case ColliderShape::Capsule: {
      const float r = std::max(k.dims.x, kMinExtent);
      if (k.direction == 0) return std::make_unique<btCapsuleShapeX>(r, k.dims.y);
      if (k.direction == 2) return std::make_unique<btCapsuleShapeZ>(r, k.dims.y);
      return std::make_unique<btCapsuleShape>(r, k.dims.y);
    }
  }
  return std::make_unique<btSphereShape>(kMinExtent);
}

enum class ContactKind { TriggerEnter, TriggerExit, CollisionEnter };

void CallHooks(GameObject& object, Collider& other, ContactKind kind) {
  for (std::size_t i = 0; i < object.componentCount(); ++i) {
    Component& c = object.component(i);
    if (!c.isActiveAndEnabled()) continue;
    try {
      switch (kind) {
        case ContactKind::TriggerEnter: c.OnTriggerEnter(other); break;
        case ContactKind::TriggerExit: c.OnTriggerExit(other); break;
        case ContactKind::CollisionEnter: c.OnCollisionEnter(other); break;
      }
    } catch (const std::exception& e) {
      Log::Exception(e);
    }
  }
}

}  // namespace

struct PhysicsWorld::Impl {
  struct Pair {
    std::uint64_t idA = 0, idB = 0;
    // The colliders as the step found them; the weak references, which later events rely
    // on, are taken once when the pair begins and carried on while it lasts.
    Collider* rawA = nullptr;
    Collider* rawB = nullptr;
    WeakRef<Collider> a, b;
    bool trigger = false;
    bool operator<(const Pair& o) const { return idA != o.idA ? idA < o.idA : idB < o.idB; }
    bool SameAs(const Pair& o) const { return idA == o.idA && idB == o.idB; }
  };
  struct Event {
    WeakRef<Collider> a, b;
    ContactKind kind;
  };

  // Filters pairs inside one body (its own triggers against its own compound).
  struct SameBodyFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
      const bool groups = (p0->m_collisionFilterGroup & p1->m_collisionFilterMask) != 0 &&
                          (p1->m_collisionFilterGroup & p0->m_collisionFilterMask) != 0;
      if (!groups) return false;
      const auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
      const auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
      // Two solids that no force moves (static or kinematic) never push each other and
      // report nothing: a broken crate's resting pieces side by side, or on the ground.
      if (o0->isStaticOrKinematicObject() && o1->isStaticOrKinematicObject() && !IsTrigger(o0) && !IsTrigger(o1))
        return false;
      const BodyEntry* b0 = OwnerBody(o0);
      return b0 == nullptr || b0 != OwnerBody(o1);
    }
  };

  struct HitCollector final : btCollisionWorld::RayResultCallback {
    btVector3 from, to;
    float length = 0.f;
    std::span<RaycastHit> out;
    bool triggers = true;
    bool closest = false;
    int count = 0;
    RaycastHit best;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
      if (!RayResultCallback::needsCollision(proxy)) return false;
      return triggers || !IsTrigger(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
      const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
      ColliderEntry* e = EntryOf(r.m_collisionObject, child);
      if (!e) return m_closestHitFraction;
      const btVector3 normal =
          normalInWorldSpace ? r.m_hitNormalLocal : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
      RaycastHit hit;
      hit.collider = e->collider;
      hit.point = ToGlm(from.lerp(to, r.m_hitFraction));
      hit.normal = ToGlm(normal.fuzzyZero() ? normal : normal.normalized());
      hit.distance = r.m_hitFraction * length;
      m_collisionObject = r.m_collisionObject;
      if (closest) {
        best = hit;
        count = 1;
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
      }
      if (static_cast<std::size_t>(count) < out.size()) out[static_cast<std::size_t>(count++)] = hit;
      // Every hit along the ray is wanted, so the ray is never shortened.
      return m_closestHitFraction;
    }
  };

  // A contact of two colliders as a step found it.
  struct Contact {
    std::uint64_t idA = 0, idB = 0;
    Collider* rawA = nullptr;
    Collider* rawB = nullptr;
    bool trigger = false;
    bool operator<(const Contact& o) const { return idA != o.idA ? idA < o.idA : idB < o.idB; }
    bool operator==(const Contact& o) const { return idA == o.idA && idB == o.idB && trigger == o.trigger; }
  };

  // What a pair of two objects no force moves (a trigger and a static or kinematic
  // collider) last saw: while neither moved relative to the other (and neither shape
  // changed), their overlap cannot have changed, and the narrow phase is skipped. The
  // contacts it found are kept here, and Bullet's manifolds for the pair are dropped once
  // read, so steps walk only the manifolds of pairs with a dynamic body. Pairs with a
  // dynamic body are always tested. Referred to from the pair (index + 1 in its spare
  // field).
  struct PairMemo {
    const btBroadphaseProxy* proxy0 = nullptr;
    const btBroadphaseProxy* proxy1 = nullptr;
    const btCollisionShape* shape0 = nullptr;
    const btCollisionShape* shape1 = nullptr;
    int revision0 = 0, revision1 = 0;  // the objects' shape revisions (see BumpShapeRevision)
    btTransform relative;
    std::uint64_t step = 0;
    bool used = false;
    std::vector<Contact> contacts;  // sorted
  };

  struct Dispatcher final : btCollisionDispatcher {
    Dispatcher(btCollisionConfiguration* config, Impl& impl) : btCollisionDispatcher(config), impl(impl) {
      setNearCallback(&Impl::NearCallback);
    }
    Impl& impl;
  };

  PhysicsWorld& owner;
  std::unique_ptr<btDefaultCollisionConfiguration> config = std::make_unique<btDefaultCollisionConfiguration>();
  std::unique_ptr<Dispatcher> dispatcher = std::make_unique<Dispatcher>(config.get(), *this);
  std::unique_ptr<btDbvtBroadphase> broadphase = std::make_unique<btDbvtBroadphase>();
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver = std::make_unique<btSequentialImpulseConstraintSolver>();
  std::unique_ptr<btDiscreteDynamicsWorld> world =
      std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(), config.get());
  SameBodyFilter filter;
  // Stands in for the shape of a body that has no solid collider; such a body collides
  // with nothing (its filter group is empty) but still moves.
  std::unique_ptr<btSphereShape> placeholder = std::make_unique<btSphereShape>(0.05f);

  std::vector<std::unique_ptr<ColliderEntry>> colliders;
  std::vector<std::unique_ptr<BodyEntry>> bodies;
  // Entries of removed colliders and bodies, kept for the next ones: switching objects
  // off and on again (pieces of a broken crate) then allocates nothing.
  std::vector<std::unique_ptr<ColliderEntry>> freeColliders;
  std::vector<std::unique_ptr<BodyEntry>> freeBodies;
  std::vector<std::unique_ptr<GroupEntry>> groups, freeGroups;
  std::unordered_map<const Transform*, GroupEntry*> groupOf;  // by anchor
  // Bodies the simulation moves; kinematic ones stay where code puts them.
  std::vector<BodyEntry*> dynamics;
  // Bodies a flush has seen since the last step: the step hands their moves and forces on.
  std::vector<BodyEntry*> touched;
  Changes changes;
  // Shapes replaced or removed since the last flush; a body's compound may still point at
  // them until the body is rebuilt.
  std::vector<std::unique_ptr<btCollisionShape>> graveyard;
  std::vector<Pair> previous, current;
  std::vector<Event> events;
  std::vector<PairMemo> memos;
  std::vector<std::size_t> freeMemos;
  // The contacts of every memo, sorted, as the last step left them; rebuilt only in a
  // step where some memo's contacts changed.
  std::vector<Pair> frozen, frozenNext;
  bool frozenChanged = false;
  std::vector<Pair*> prevAll, nowAll;
  std::vector<Contact> harvest;
  btManifoldArray manifoldArray;
  std::uint64_t steps = 0;

  explicit Impl(PhysicsWorld& o) : owner(o) {
    world->setForceUpdateAllAabbs(false);
    // A box moving less than this (a shaken crate and its pieces) stays inside its fattened
    // broad-phase box and is not re-paired; the narrow phase still decides every contact.
    gDbvtMargin = 0.2f;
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

  ~Impl() {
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
    colliders.clear();
    bodies.clear();
    groups.clear();
    world.reset();
  }

  static const BodyEntry* OwnerBody(const btCollisionObject* o) {
    if (o->getUserIndex() == kOwnerBody) return static_cast<const BodyEntry*>(o->getUserPointer());
    if (o->getUserIndex() == kOwnerCollider) return static_cast<const ColliderEntry*>(o->getUserPointer())->body;
    return nullptr;
  }
  static bool IsTrigger(const btCollisionObject* o) {
    return o->getUserIndex() == kOwnerCollider && static_cast<const ColliderEntry*>(o->getUserPointer())->key.trigger;
  }
  static ColliderEntry* EntryOf(const btCollisionObject* o, int child) {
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
    if (b->solids.empty()) return nullptr;
    if (child >= 0 && static_cast<std::size_t>(child) < b->solids.size()) return b->solids[static_cast<std::size_t>(child)];
    return b->solids.front();
  }
  static bool IsDynamic(const BodyEntry* b) { return b && !b->key.kinematic; }

  // --- registration ---------------------------------------------------------------

  void Add(Collider& c) {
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

  void Remove(Collider& c) {
    ColliderEntry* e = c.entry_;
    c.entry_ = nullptr;
    c.world_ = nullptr;
    if (!e) return;
    Unplace(*e);
    SetBody(*e, nullptr);
    Transform::RemoveWatcher(*e);
    if (e->shape) graveyard.push_back(std::move(e->shape));
    if (e->dirtySlot >= 0) changes.colliders[static_cast<std::size_t>(e->dirtySlot)] = nullptr;
    const std::size_t i = e->index;
    std::swap(colliders[i], colliders.back());
    colliders[i]->index = i;
    std::unique_ptr<ColliderEntry> freed = std::move(colliders.back());
    colliders.pop_back();
    freed->Reset();
    freeColliders.push_back(std::move(freed));
  }

  // Keeps body->members in step with each collider's body.
  static void SetBody(ColliderEntry& c, BodyEntry* body) {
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

  void Add(Rigidbody& rb) {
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

  void RecheckAttachments(GameObject& object) {
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
      auto* c = dynamic_cast<Collider*>(&object.component(i));
      if (!c || !c->entry_) continue;
      c->entry_->recheckAttachment = true;
      changes.Touch(*c->entry_);
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) RecheckAttachments(object.child(i));
  }

  void Remove(Rigidbody& rb) {
    BodyEntry* e = rb.entry_;
    rb.entry_ = nullptr;
    rb.world_ = nullptr;
    if (!e) return;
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

  void SetDynamic(BodyEntry& b, bool dynamic) {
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
    b.dynamicSlot = -1;
  }

  // --- building Bullet's side -----------------------------------------------------

  void Unplace(ColliderEntry& c) {
    if (c.object) {
      RemoveObject(c);
      c.object.reset();
    }
    if (c.inCompound) {
      std::erase(c.body->solids, &c);
      Touch(*c.body);
      c.inCompound = false;
      c.child = -1;
      c.SetFollowsAncestors(true);
    }
  }

  void Place(ColliderEntry& c) {
    if (c.body && !c.key.trigger) {
      c.body->solids.push_back(&c);
      Touch(*c.body);
      c.inCompound = true;
      return;
    }
    auto obj = std::make_unique<btCollisionObject>();
    obj->setCollisionShape(c.shape.get());
    obj->setUserPointer(&c);
    obj->setUserIndex(kOwnerCollider);
    int flags = obj->getCollisionFlags();
    if (c.key.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (!c.body) flags |= btCollisionObject::CF_STATIC_OBJECT;
    obj->setCollisionFlags(flags);
    obj->setWorldTransform(ColliderPose(*c.collider));
    const int group = c.body ? btBroadphaseProxy::SensorTrigger : btBroadphaseProxy::StaticFilter;
    const int mask = c.body ? btBroadphaseProxy::AllFilter
                            : btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;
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

  // Pairs a new leaf with every leaf its box overlaps, as Bullet pairs a proxy it makes.
  struct OverlapCollector final : btDbvt::ICollide {
    btDbvtBroadphase* broadphase = nullptr;
    btDbvtProxy* proxy = nullptr;
    void Process(const btDbvtNode* leaf) override {
      auto* other = static_cast<btDbvtProxy*>(leaf->data);
      if (other == proxy) return;
      broadphase->m_paircache->addOverlappingPair(proxy, other);
      // Counted as Bullet counts its own, so the next step's clean-up looks over as many pairs.
      ++broadphase->m_newpairs;
    }
  };

  // A static collider's proxy, made where it ends up: in the broad phase's resting tree,
  // with the box the world would give it. Bullet's createProxy puts every new proxy in its
  // tree of moving leaves, the world's box (grown for contacts) then moves it there once
  // more, and a step or two later it is moved again into the resting tree: three
  // insertions and two pair searches for a collider that never moves, paid thousands of
  // times on a big scene's load. The proxy is Bullet's own (allocated and listed as its
  // createProxy does), so destroyProxy frees it and a move (setAabb) takes it out of the
  // resting tree as it would any settled leaf.
  btBroadphaseProxy* CreateRestingProxy(btCollisionObject& obj, int group, int mask) {
    btVector3 lo, hi;
    obj.getCollisionShape()->getAabb(obj.getWorldTransform(), lo, hi);
    // The margin btCollisionWorld::updateSingleAabb adds, so the box is the one a later
    // update of this object compares with.
    const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
    lo -= threshold;
    hi += threshold;
    auto* proxy = new (btAlignedAlloc(sizeof(btDbvtProxy), 16)) btDbvtProxy(lo, hi, &obj, group, mask);
    proxy->m_uniqueId = ++broadphase->m_gid;
    proxy->stage = btDbvtBroadphase::STAGECOUNT;
    btDbvtProxy*& resting = broadphase->m_stageRoots[btDbvtBroadphase::STAGECOUNT];
    proxy->links[0] = nullptr;
    proxy->links[1] = resting;
    if (resting) resting->links[0] = proxy;
    resting = proxy;
    const btDbvtVolume box = btDbvtVolume::FromMM(lo, hi);
    proxy->leaf = broadphase->m_sets[1].insert(box, proxy);
    // Both trees: objects that stopped moving (a kinematic group at rest) live in the
    // resting one too.
    OverlapCollector overlaps;
    overlaps.broadphase = broadphase.get();
    overlaps.proxy = proxy;
    for (btDbvt& tree : broadphase->m_sets) tree.collideTV(tree.m_root, box, overlaps);
    return proxy;
  }

  // Bullet's box tree takes each new leaf down the branch nearest to it and only rebalances a
  // little per step, so a scene's thousands of static colliders, placed in the order of the
  // file (rows of junk), make a deep chain that every later insertion walks: loading grows
  // with the square of the scene. The tree is rebuilt balanced whenever it has doubled since
  // its last rebuild, which keeps insertion logarithmic for linear total work. The small
  // bottom-up threshold matters: Bullet's bottom-up pass is cubic in its group size.
  void KeepTreesBalanced() {
    for (std::size_t i = 0; i < balancedLeaves.size(); ++i) {
      btDbvt& tree = broadphase->m_sets[i];
      balancedLeaves[i] = std::min(balancedLeaves[i], tree.m_leaves);  // shrunk since: count from here
      if (tree.m_leaves < kBalanceFrom || tree.m_leaves < 2 * balancedLeaves[i]) continue;
      tree.optimizeTopDown(4);
      balancedLeaves[i] = tree.m_leaves;
    }
  }
  static constexpr int kBalanceFrom = 4096;
  // Leaves of the broad phase's moving and resting trees at their last rebuild.
  std::array<int, 2> balancedLeaves{};

  void RemoveObject(ColliderEntry& c) {
    btCollisionObject* obj = c.object.get();
    if (obj->getWorldArrayIndex() >= 0) {
      world->removeCollisionObject(obj);
      return;
    }
    if (btBroadphaseProxy* proxy = obj->getBroadphaseHandle()) {
      broadphase->getOverlappingPairCache()->cleanProxyFromPairs(proxy, dispatcher.get());
      broadphase->destroyProxy(proxy, dispatcher.get());
      obj->setBroadphaseHandle(nullptr);
    }
  }

  void Rebuild(ColliderEntry& c, const ShapeKey& key) {
    Unplace(c);
    if (c.shape) graveyard.push_back(std::move(c.shape));
    if (HasZeroExtent(key) && AuthoredZero(c.collider->geometry()) && !std::exchange(c.warnedZero, true))
      Log::Warningf("{} on '{}' has a zero or negative size; it is given a size of {}", c.collider->TypeName(),
                    c.collider->gameObject().path(), kMinExtent);
    c.shape = BuildShape(key);
    c.key = key;
    c.built = true;
    Place(c);
  }

  // Compares the collider's ancestors with the recorded ones, recording them anew if not.
  static bool SameAncestors(ColliderEntry& c) {
    std::size_t n = 0;
    bool same = true;
    for (const Transform* t = c.collider->transform().parent(); t; t = t->parent(), ++n) {
      if (n == ColliderEntry::kChain) {
        c.chainLength = ColliderEntry::kChain + 1;
        return false;
      }
      if (c.chain[n] != t) {
        same = false;
        c.chain[n] = t;
      }
    }
    same = same && n == c.chainLength;
    c.chainLength = n;
    return same;
  }

  void ResolveAttachment(ColliderEntry& c) {
    SameAncestors(c);
    Rigidbody* rb = FindAttachedBody(*c.collider);
    BodyEntry* now = rb ? rb->entry_ : nullptr;
    if (now == c.body) return;
    Unplace(c);
    SetBody(c, now);
    if (c.built) Place(c);
  }

  // Colliders of the body that are not in its compound: its triggers.
  static bool HasTrigger(const BodyEntry& b) { return b.members.size() > b.solids.size(); }

  static BodyKey MakeBodyKey(const Rigidbody& rb) { return {rb.isKinematic, rb.mass, rb.constraints}; }

  // --- groups -----------------------------------------------------------------------

  // A kinematic body that only its transform moves, under a parent, rests in the group of
  // that parent.
  static bool Groupable(const BodyEntry& b, const BodyKey& key) {
    return key.kinematic && !b.movesItself && b.rb->transform().parent() != nullptr;
  }

  GroupEntry& GroupAt(Transform& anchor) {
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

  void JoinGroup(BodyEntry& b) {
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

  void LeaveGroup(BodyEntry& b) {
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

  void RemoveGroupObject(GroupEntry& g) {
    btCollisionObject* obj = g.object.get();
    if (btBroadphaseProxy* proxy = obj->getBroadphaseHandle()) {
      broadphase->getOverlappingPairCache()->cleanProxyFromPairs(proxy, dispatcher.get());
      broadphase->destroyProxy(proxy, dispatcher.get());
      obj->setBroadphaseHandle(nullptr);
    }
    g.inWorld = false;
  }

  void ReleaseGroup(GroupEntry& g) {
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
  void Rebuild(GroupEntry& g) {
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
  void SyncGroupPose(GroupEntry& g) {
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
  void CheckGroupScales() {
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

  void Rebuild(BodyEntry& b, const BodyKey& key) {
    Rigidbody& rb = *b.rb;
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
      s.child = static_cast<int>(i);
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
    int flags = body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (key.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setCollisionFlags(flags);
    // World gravity is replaced by the body's own (useGravity); no gyroscopic terms, so a
    // body with frozen axes keeps its rotation exactly.
    body.setFlags(BT_DISABLE_WORLD_GRAVITY);
    body.setWorldTransform(pose);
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
    body.updateInertiaTensor();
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

  // Everything code changed since the last step reaches Bullet here: the colliders and
  // bodies that moved or were edited since the last flush, and nothing else. Right before a
  // step (`stepFollows`) the broad-phase boxes of awake objects are left to the step, which
  // recomputes every one of them anyway; before a query they are brought up to date here.
  void Flush(bool stepFollows = false) {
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

  void Touch(BodyEntry& b) {
    changes.Touch(b);
    b.dirty = true;
  }

  // A moved object's broad-phase box: now, unless the coming step recomputes it (it does so
  // for every awake object of the world; sleeping static colliders are left alone).
  void UpdateBox(btCollisionObject& object, bool stepFollows) {
    if (stepFollows && object.isActive() && object.getWorldArrayIndex() >= 0) return;
    world->updateSingleAabb(&object);
  }

  void SyncBodyPose(BodyEntry& b, bool stepFollows) {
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

  void SyncColliderPose(ColliderEntry& c, bool stepFollows) {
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

  // Pairs that no force moves skip the narrow phase while the objects keep their relative
  // pose and shapes; a child moved inside a compound changes the shape without changing
  // its pointer, so it is counted in the object's spare index.
  static void BumpShapeRevision(btCollisionObject& object) { object.setUserIndex2(object.getUserIndex2() + 1); }

  // --- stepping ---------------------------------------------------------------------

  void PreStep(float dt) {
    const btVector3 gravity = ToBt(Physics::Gravity());
    // Kinematic bodies take no forces: what code gave them since the last step is dropped.
    for (BodyEntry* b : touched)
      if (b->key.kinematic) ClearAccumulators(*b->rb);
    for (BodyEntry* b : dynamics) {
      Rigidbody& rb = *b->rb;
      btRigidBody& body = *b->body;
      const glm::vec3 linear = Unfrozen(b->key.constraints, 0);
      const glm::vec3 angular = Unfrozen(b->key.constraints, 3);
      glm::vec3 v = rb.velocity_ + rb.velocityChange_ + rb.acceleration_ * dt;
      glm::vec3 w = rb.angularVelocity_ + rb.angularVelocityChange_ + rb.angularAcceleration_ * dt;
      v *= std::max(0.f, 1.f - std::max(0.f, rb.drag) * dt);
      w *= std::max(0.f, 1.f - std::max(0.f, rb.angularDrag) * dt);
      body.setLinearVelocity(ToBt(v * linear));
      body.setAngularVelocity(ToBt(w * angular));
      const glm::vec3 impulse = rb.impulse_ + rb.force_ * dt;
      const glm::vec3 angularImpulse = rb.angularImpulse_ + rb.torque_ * dt;
      if (impulse != glm::vec3(0.f)) body.applyCentralImpulse(ToBt(impulse));
      if (angularImpulse != glm::vec3(0.f)) body.applyTorqueImpulse(ToBt(angularImpulse));
      body.setGravity(rb.useGravity ? gravity : btVector3(0, 0, 0));
      ClearAccumulators(rb);
    }
  }

  static void ClearAccumulators(Rigidbody& rb) {
    rb.force_ = rb.acceleration_ = rb.impulse_ = rb.velocityChange_ = glm::vec3(0.f);
    rb.torque_ = rb.angularAcceleration_ = rb.angularImpulse_ = rb.angularVelocityChange_ = glm::vec3(0.f);
  }

  void PostStep() {
    for (BodyEntry* b : dynamics) WriteBack(*b);
    // A kinematic body moved by MovePosition or MoveRotation shows where the sweep took it.
    for (BodyEntry* b : touched) {
      b->stepTouched = false;
      if (b->key.kinematic && b->moved) WriteBack(*b);
    }
    touched.clear();
  }

  void WriteBack(BodyEntry& b) {
    Rigidbody& rb = *b.rb;
    btRigidBody& body = *b.body;
    b.moved = false;
    if (!b.key.kinematic) {
      rb.velocity_ = ToGlm(body.getLinearVelocity());
      rb.angularVelocity_ = ToGlm(body.getAngularVelocity());
    }
    const btTransform& t = body.getWorldTransform();
    const glm::vec3 p = ToGlm(t.getOrigin());
    const glm::quat q = ToGlm(t.getRotation());
    Transform& tr = rb.transform();
    changes.writingBack = &b;
    if (p != tr.position() || q != tr.rotation()) tr.SetPositionAndRotation(p, q);
    changes.writingBack = nullptr;
    MovedWithBody(b);
    rb.showsInterpolated_ = false;
    if (Interpolates(b)) {
      b.fromPosition = b.hasPoses ? b.toPosition : p;
      b.fromRotation = b.hasPoses ? b.toRotation : q;
      b.toPosition = p;
      b.toRotation = q;
      b.hasPoses = true;
    }
    // Queries between steps see where the body is now, not where it started.
    world->updateSingleAabb(&body);
  }

  // Colliders on the body's own object moved with it, not by code: without this every
  // step would take them for moved and re-check their attachment.
  static void MovedWithBody(BodyEntry& b) {
    const Transform& tr = b.rb->transform();
    b.version = tr.worldVersion();
    for (ColliderEntry* c : b.solids)
      if (&c->collider->transform() == &tr) c->version = b.version;
  }

  static bool Interpolates(const BodyEntry& b) {
    return b.rb->interpolation == RigidbodyInterpolation::Interpolate && !b.key.kinematic && b.inWorld;
  }

  static void ForgetPoses(BodyEntry& b) {
    b.hasPoses = false;
    b.rb->showsInterpolated_ = false;
  }

  // Shows every interpolated body `alpha` of the way from its previous simulated pose to
  // its latest one. A body whose transform code moved since its step is left alone: it
  // teleports at the next step.
  void Interpolate(float alpha) {
    for (BodyEntry* b : dynamics) {
      if (!b->hasPoses || !Interpolates(*b)) continue;
      Rigidbody& rb = *b->rb;
      Transform& tr = rb.transform();
      if (tr.worldVersion() != b->version) continue;
      const glm::vec3 p = glm::mix(b->fromPosition, b->toPosition, alpha);
      const glm::quat q = glm::slerp(b->fromRotation, b->toRotation, alpha);
      changes.writingBack = b;
      if (p != tr.position() || q != tr.rotation()) tr.SetPositionAndRotation(p, q);
      changes.writingBack = nullptr;
      MovedWithBody(*b);
      rb.simulatedPosition_ = b->toPosition;
      rb.simulatedRotation_ = b->toRotation;
      rb.shownVersion_ = b->version;
      rb.showsInterpolated_ = true;
    }
  }

  static bool SameRelative(const btTransform& a, const btTransform& b) {
    constexpr btScalar kTolerance = 1e-5f;
    if ((a.getOrigin() - b.getOrigin()).length2() > kTolerance * kTolerance) return false;
    for (int r = 0; r < 3; ++r)
      if ((a.getBasis()[r] - b.getBasis()[r]).length2() > kTolerance * kTolerance) return false;
    return true;
  }

  static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& d, const btDispatcherInfo& info) {
    Impl& impl = static_cast<Dispatcher&>(d).impl;
    const auto* o0 = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* o1 = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (!o0->isStaticOrKinematicObject() || !o1->isStaticOrKinematicObject()) {
      btCollisionDispatcher::defaultNearCallback(pair, d, info);
      return;
    }
    const btTransform relative = o0->getWorldTransform().inverseTimes(o1->getWorldTransform());
    PairMemo* memo = nullptr;
    if (pair.m_internalTmpValue > 0) {
      memo = &impl.memos[static_cast<std::size_t>(pair.m_internalTmpValue - 1)];
      if (!memo->used || memo->proxy0 != pair.m_pProxy0 || memo->proxy1 != pair.m_pProxy1) memo = nullptr;
    }
    if (memo && memo->shape0 == o0->getCollisionShape() && memo->shape1 == o1->getCollisionShape() &&
        memo->revision0 == o0->getUserIndex2() && memo->revision1 == o1->getUserIndex2() &&
        SameRelative(memo->relative, relative)) {
      memo->step = impl.steps;
      return;
    }
    if (!memo) {
      std::size_t index = impl.memos.size();
      if (impl.freeMemos.empty()) {
        impl.memos.emplace_back();
      } else {
        index = impl.freeMemos.back();
        impl.freeMemos.pop_back();
      }
      memo = &impl.memos[index];
      memo->used = true;
      memo->proxy0 = pair.m_pProxy0;
      memo->proxy1 = pair.m_pProxy1;
      pair.m_internalTmpValue = static_cast<int>(index + 1);
    }
    memo->shape0 = o0->getCollisionShape();
    memo->shape1 = o1->getCollisionShape();
    memo->revision0 = o0->getUserIndex2();
    memo->revision1 = o1->getUserIndex2();
    memo->relative = relative;
    memo->step = impl.steps;
    btCollisionDispatcher::defaultNearCallback(pair, d, info);
    impl.Harvest(pair, *memo, d);
  }

  // Reads the contacts of a freshly tested pair no force moves into its memo, then drops
  // Bullet's algorithm and manifolds for it: the next test starts afresh anyway.
  void Harvest(btBroadphasePair& pair, PairMemo& memo, btCollisionDispatcher& d) {
    harvest.clear();
    if (pair.m_algorithm) {
      manifoldArray.resizeNoInitialize(0);
      pair.m_algorithm->getAllContactManifolds(manifoldArray);
      for (int i = 0; i < manifoldArray.size(); ++i) {
        const btPersistentManifold* m = manifoldArray[i];
        Contact c;
        if (ReadManifold(*m, c)) harvest.push_back(c);
      }
      pair.m_algorithm->~btCollisionAlgorithm();
      d.freeCollisionAlgorithm(pair.m_algorithm);
      pair.m_algorithm = nullptr;
    }
    std::sort(harvest.begin(), harvest.end());
    harvest.erase(std::unique(harvest.begin(), harvest.end(),
                              [](const Contact& x, const Contact& y) { return x.idA == y.idA && x.idB == y.idB; }),
                  harvest.end());
    if (harvest == memo.contacts) return;
    memo.contacts.assign(harvest.begin(), harvest.end());
    frozenChanged = true;
  }

  // The contact a manifold reports, if it is one the world reports.
  static bool ReadManifold(const btPersistentManifold& m, Contact& out) {
    const int points = m.getNumContacts();
    if (points == 0) return false;
    int deepest = 0;
    for (int j = 1; j < points; ++j)
      if (m.getContactPoint(j).getDistance() < m.getContactPoint(deepest).getDistance()) deepest = j;
    const btManifoldPoint& p = m.getContactPoint(deepest);
    if (p.getDistance() > kContactOffset) return false;
    return MakeContact(EntryOf(m.getBody0(), p.m_index0), EntryOf(m.getBody1(), p.m_index1), out);
  }

  // Memos of pairs that are gone (every live pair passes the near callback each step).
  void SweepMemos() {
    for (std::size_t i = 0; i < memos.size(); ++i) {
      PairMemo& m = memos[i];
      if (!m.used || m.step == steps) continue;
      m.used = false;
      if (!m.contacts.empty()) frozenChanged = true;
      m.contacts.clear();
      freeMemos.push_back(i);
    }
  }

  void FixedStep(float dt) {
    // A zero step simulates nothing, so it recomputes no boxes either.
    Flush(dt > 0.f);
    PreStep(dt);
    ++steps;
    world->stepSimulation(dt, 0);
    // The step hands settled leaves over to the resting tree one at a time.
    KeepTreesBalanced();
    SweepMemos();
    PostStep();
    CollectContacts();
    DeliverContacts();
  }

  // --- contacts -----------------------------------------------------------------------

  void CollectContacts() {
    current.clear();
    const int manifolds = dispatcher->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
      Contact c;
      if (!ReadManifold(*dispatcher->getManifoldByIndexInternal(i), c)) continue;
      current.push_back(PairOf(c));
    }
    SortUnique(current);
  }

  static void SortUnique(std::vector<Pair>& pairs) {
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end(), [](const Pair& x, const Pair& y) { return x.SameAs(y); }),
                pairs.end());
  }

  static Pair PairOf(const Contact& c) {
    Pair pair;
    pair.idA = c.idA;
    pair.idB = c.idB;
    pair.rawA = c.rawA;
    pair.rawB = c.rawB;
    pair.trigger = c.trigger;
    return pair;
  }

  static bool MakeContact(ColliderEntry* a, ColliderEntry* b, Contact& out) {
    if (!a || !b || a == b) return false;
    if (a->body && a->body == b->body) return false;
    const bool trigger = a->key.trigger || b->key.trigger;
    // Triggers need a body on one side; solid contacts are reported only when something
    // dynamic is involved, as two code-moved objects never really collide.
    if (trigger ? (!a->body && !b->body) : !(IsDynamic(a->body) || IsDynamic(b->body))) return false;
    if (a->collider->InstanceId() > b->collider->InstanceId()) std::swap(a, b);
    out.idA = a->collider->InstanceId();
    out.idB = b->collider->InstanceId();
    out.rawA = a->collider;
    out.rawB = b->collider;
    out.trigger = trigger;
    return true;
  }

  const Pair* FindFrozen(const Pair& p) const {
    auto it = std::lower_bound(frozen.begin(), frozen.end(), p);
    return it != frozen.end() && it->SameAs(p) ? &*it : nullptr;
  }

  static void Begin(Pair& p) {
    p.a.Reset(p.rawA);
    p.b.Reset(p.rawB);
  }

  void Enter(Pair& p) { events.push_back({p.a, p.b, p.trigger ? ContactKind::TriggerEnter : ContactKind::CollisionEnter}); }
  void Exit(const Pair& p) {
    if (p.trigger) events.push_back({p.a, p.b, ContactKind::TriggerExit});
  }

  // Contacts are those of this step's manifolds (pairs with a dynamic body) and those the
  // memos keep; what began and what ended is found by comparing both with the last step.
  // While no memo's contacts changed, only the manifolds' contacts are compared.
  void DeliverContacts() {
    events.clear();
    if (frozenChanged) {
      frozenChanged = false;
      frozenNext.clear();
      for (const PairMemo& m : memos)
        if (m.used)
          for (const Contact& c : m.contacts) frozenNext.push_back(PairOf(c));
      SortUnique(frozenNext);
      DiffAll();
      std::swap(frozen, frozenNext);
    } else {
      DiffManifolds();
    }
    std::swap(previous, current);
    for (std::size_t k = 0; k < events.size(); ++k) {
      Collider* a = events[k].a.Get();
      Collider* b = events[k].b.Get();
      if (!a || !b) continue;
      Notify(*a, *b, events[k].kind);
      if ((a = events[k].a.Get()) && (b = events[k].b.Get())) Notify(*b, *a, events[k].kind);
    }
  }

  // The memos' contacts are those of the last step: a manifold contact that began or ended
  // is news only if no memo has it.
  void DiffManifolds() {
    std::size_t i = 0, j = 0;
    while (i < current.size() || j < previous.size()) {
      if (j == previous.size() || (i < current.size() && current[i] < previous[j])) {
        Pair& p = current[i++];
        if (const Pair* f = FindFrozen(p)) {
          p.a = f->a;
          p.b = f->b;
        } else {
          Begin(p);
          Enter(p);
        }
      } else if (i == current.size() || previous[j] < current[i]) {
        const Pair& p = previous[j++];
        if (!FindFrozen(p)) Exit(p);
      } else {
        current[i].a = std::move(previous[j].a);
        current[i].b = std::move(previous[j].b);
        ++i;
        ++j;
      }
    }
  }

  // Merges two sorted lists into one of pointers, each pair once.
  static void MergeRefs(std::vector<Pair>& x, std::vector<Pair>& y, std::vector<Pair*>& out) {
    out.clear();
    std::size_t i = 0, j = 0;
    while (i < x.size() || j < y.size()) {
      Pair* p = (j == y.size() || (i < x.size() && x[i] < y[j])) ? &x[i++] : &y[j++];
      if (!out.empty() && out.back()->SameAs(*p)) continue;
      out.push_back(p);
    }
  }

  // Some memo's contacts changed: every contact of the last step against every one now.
  void DiffAll() {
    MergeRefs(previous, frozen, prevAll);
    MergeRefs(current, frozenNext, nowAll);
    std::size_t i = 0, j = 0;
    while (i < nowAll.size() || j < prevAll.size()) {
      if (j == prevAll.size() || (i < nowAll.size() && *nowAll[i] < *prevAll[j])) {
        Pair& p = *nowAll[i++];
        Begin(p);
        Enter(p);
      } else if (i == nowAll.size() || *prevAll[j] < *nowAll[i]) {
        Exit(*prevAll[j++]);
      } else {
        nowAll[i]->a = std::move(prevAll[j]->a);
        nowAll[i]->b = std::move(prevAll[j]->b);
        ++i;
        ++j;
      }
    }
  }

  static void Notify(Collider& self, Collider& other, ContactKind kind) {
    GameObject& object = self.gameObject();
    CallHooks(object, other, kind);
    Rigidbody* rb = FindAttachedBody(self);
    if (rb && &rb->gameObject() != &object) CallHooks(rb->gameObject(), other, kind);
  }

  // --- queries ------------------------------------------------------------------------

  bool PrepareRay(const Ray& ray, float maxDistance, HitCollector& cb) {
    const float len2 = glm::dot(ray.direction, ray.direction);
    if (!(len2 > 1e-12f) || !std::isfinite(len2)) {
      Log::Warning("Physics raycast with a zero direction; nothing is hit");
      return false;
    }
    const float length = std::min(maxDistance, Physics::kMaxRayLength);
    if (!(length > 0.f)) return false;
    Flush();
    const glm::vec3 dir = ray.direction / std::sqrt(len2);
    cb.from = ToBt(ray.origin);
    cb.to = ToBt(ray.origin + dir * length);
    cb.length = length;
    return true;
  }
};

PhysicsWorld::PhysicsWorld(Scene& scene) : SceneSystem(scene), impl_(std::make_unique<Impl>(*this)) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::FixedStep(float dt) { impl_->FixedStep(dt); }

void PhysicsWorld::AfterFixedSteps() {
  const Time& time = scene().time();
  const double since = time.timeAsDouble() - time.fixedTimeAsDouble();
  impl_->Interpolate(static_cast<float>(std::clamp(since / Time::kFixedDeltaTime, 0.0, 1.0)));
}
void PhysicsWorld::SyncTransforms() { impl_->Flush(); }

int PhysicsWorld::Raycast(const Ray& ray, std::span<RaycastHit> hits, float maxDistance, QueryTriggerInteraction triggers) {
  Impl::HitCollector cb;
  cb.out = hits;
  cb.triggers = triggers == QueryTriggerInteraction::Collide;
  if (hits.empty() || !impl_->PrepareRay(ray, maxDistance, cb)) return 0;
  impl_->world->rayTest(cb.from, cb.to, cb);
  return cb.count;
}

bool PhysicsWorld::RaycastClosest(const Ray& ray, RaycastHit& hit, float maxDistance, QueryTriggerInteraction triggers) {
  Impl::HitCollector cb;
  cb.closest = true;
  cb.triggers = triggers == QueryTriggerInteraction::Collide;
  if (!impl_->PrepareRay(ray, maxDistance, cb)) return false;
  impl_->world->rayTest(cb.from, cb.to, cb);
  if (cb.count == 0) return false;
  hit = cb.best;
  return true;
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
      if (rb.entry_) return &rb;
    }
  }
  return nullptr;
}

}  // namespace shelter
