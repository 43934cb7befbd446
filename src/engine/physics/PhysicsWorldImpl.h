#pragma once
// The inside of the physics world, shared by the files that make it up and seen by no one
// else (Bullet's headers stay inside this module). Each of those files owns one concern:
//   PhysicsWorld.cpp     the world's lifetime and its public face;
//   ChangeTracking.cpp   what code changed since the last flush, and handing it to Bullet;
//   PhysicsBodies.cpp    registering colliders and bodies and building their Bullet objects;
//   PhysicsGroups.cpp    kinematic bodies resting under one parent as one Bullet object;
//   PhysicsShapes.cpp    Bullet shapes from collider fields;
//   PhysicsStepping.cpp  a fixed step: forces in, simulation, poses out, interpolation;
//   PhysicsContacts.cpp  contacts that began or ended, and the hooks that hear of them;
//   PhysicsQueries.cpp   ray casts;
//   BulletInternals.cpp  everything that reaches into Bullet's own fields (its broad phase's
//                        trees and lists, the pair cache's spare field): the code to check
//                        when Bullet changes (tests/engine/physics/BulletVersionTests.cpp).
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/ChangeTracking.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>
#include <glm/gtc/quaternion.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

namespace shelter {

using detail::BodyEntry;
using detail::BodyKey;
using detail::Changes;
using detail::ColliderEntry;
using detail::GroupEntry;
using detail::ShapeKey;

// What kind of owner a Bullet object's user pointer points at (its user index).
inline constexpr int kOwnerCollider = 1;
inline constexpr int kOwnerBody = 2;
inline constexpr int kOwnerGroup = 3;
// Smallest extent a shape is given, so degenerate authoring input stays usable.
inline constexpr float kMinExtent = 0.001f;
// Shapes closer than this count as touching, so resting contacts do not flicker.
inline constexpr float kContactOffset = 0.01f;

inline btVector3 ToBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
inline glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline glm::quat ToGlm(const btQuaternion& q) { return glm::quat(q.w(), q.x(), q.y(), q.z()); }

inline btTransform PoseOf(const Transform& t) { return btTransform(ToBt(t.rotation()), ToBt(t.position())); }
inline btTransform ColliderPose(const Collider& c) {
  const Transform& t = c.transform();
  return btTransform(ToBt(t.rotation()), ToBt(t.TransformPoint(c.center)));
}

// 1 on every axis the body's constraints leave free, from bit `firstBit` on.
inline glm::vec3 Unfrozen(std::uint8_t constraints, int firstBit) {
  glm::vec3 f{1.f};
  for (int axis = 0; axis < 3; ++axis)
    if (constraints & (1 << (firstBit + axis))) f[axis] = 0.f;
  return f;
}

// PhysicsShapes.cpp
bool AuthoredZero(const ColliderGeometry& g);
ShapeKey MakeKey(const Collider& c);
bool HasZeroExtent(const ShapeKey& k);
std::unique_ptr<btCollisionShape> BuildShape(const ShapeKey& k);

enum class ContactKind { TriggerEnter, TriggerExit, CollisionEnter };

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

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override;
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

  // PhysicsWorld.cpp
  explicit Impl(PhysicsWorld& o);
  ~Impl();
  static const BodyEntry* OwnerBody(const btCollisionObject* o) {
    if (o->getUserIndex() == kOwnerBody) return static_cast<const BodyEntry*>(o->getUserPointer());
    if (o->getUserIndex() == kOwnerCollider) return static_cast<const ColliderEntry*>(o->getUserPointer())->body;
    return nullptr;
  }
  static bool IsTrigger(const btCollisionObject* o) {
    return o->getUserIndex() == kOwnerCollider && static_cast<const ColliderEntry*>(o->getUserPointer())->key.trigger;
  }
  static ColliderEntry* EntryOf(const btCollisionObject* o, int child);
  static bool IsDynamic(const BodyEntry* b) { return b && !b->key.kinematic; }

  // PhysicsBodies.cpp
  void Add(Collider& c);
  void Remove(Collider& c);
  static void SetBody(ColliderEntry& c, BodyEntry* body);
  void Add(Rigidbody& rb);
  void RecheckAttachments(GameObject& object);
  void Remove(Rigidbody& rb);
  void SetDynamic(BodyEntry& b, bool dynamic);
  void Unplace(ColliderEntry& c);
  void Place(ColliderEntry& c);
  void Rebuild(ColliderEntry& c, const ShapeKey& key);
  static bool SameAncestors(ColliderEntry& c);
  void ResolveAttachment(ColliderEntry& c);
  // Colliders of the body that are not in its compound: its triggers.
  static bool HasTrigger(const BodyEntry& b) { return b.members.size() > b.solids.size(); }
  static BodyKey MakeBodyKey(const Rigidbody& rb) { return {rb.isKinematic, rb.mass, rb.constraints}; }
  void Rebuild(BodyEntry& b, const BodyKey& key);

  // PhysicsGroups.cpp
  static bool Groupable(const BodyEntry& b, const BodyKey& key);
  GroupEntry& GroupAt(Transform& anchor);
  void JoinGroup(BodyEntry& b);
  void LeaveGroup(BodyEntry& b);
  void ReleaseGroup(GroupEntry& g);
  void Rebuild(GroupEntry& g);
  void SyncGroupPose(GroupEntry& g);
  void CheckGroupScales();

  // ChangeTracking.cpp
  void Flush(bool stepFollows = false);
  void Touch(BodyEntry& b);
  void UpdateBox(btCollisionObject& object, bool stepFollows);
  void SyncBodyPose(BodyEntry& b, bool stepFollows);
  void SyncColliderPose(ColliderEntry& c, bool stepFollows);
  // Pairs that no force moves skip the narrow phase while the objects keep their relative
  // pose and shapes; a child moved inside a compound changes the shape without changing
  // its pointer, so it is counted in the object's spare index.
  static void BumpShapeRevision(btCollisionObject& object) { object.setUserIndex2(object.getUserIndex2() + 1); }

  // PhysicsStepping.cpp
  void FixedStep(float dt);
  void PreStep(float dt);
  static void ClearAccumulators(Rigidbody& rb);
  void PostStep();
  void WriteBack(BodyEntry& b);
  static void MovedWithBody(BodyEntry& b);
  static bool Interpolates(const BodyEntry& b);
  static void ForgetPoses(BodyEntry& b);
  void Interpolate(float alpha);

  // PhysicsContacts.cpp
  static bool ReadManifold(const btPersistentManifold& m, Contact& out);
  void CollectContacts();
  static void SortUnique(std::vector<Pair>& pairs);
  static Pair PairOf(const Contact& c);
  static bool MakeContact(ColliderEntry* a, ColliderEntry* b, Contact& out);
  const Pair* FindFrozen(const Pair& p) const;
  static void Begin(Pair& p);
  void Enter(Pair& p) {
    events.push_back({p.a, p.b, p.trigger ? ContactKind::TriggerEnter : ContactKind::CollisionEnter});
  }
  void Exit(const Pair& p);
  void DeliverContacts();
  void DiffManifolds();
  static void MergeRefs(std::vector<Pair>& x, std::vector<Pair>& y, std::vector<Pair*>& out);
  void DiffAll();
  static void Notify(Collider& self, Collider& other, ContactKind kind);

  // PhysicsQueries.cpp
  bool PrepareRay(const Ray& ray, float maxDistance, HitCollector& cb);

  // BulletInternals.cpp
  void TuneBroadphase();
  btBroadphaseProxy* CreateRestingProxy(btCollisionObject& obj, int group, int mask);
  void KeepTreesBalanced();
  static constexpr int kBalanceFrom = 4096;
  // Leaves of the broad phase's moving and resting trees at their last rebuild.
  std::array<int, 2> balancedLeaves{};
  void RemoveObject(ColliderEntry& c);
  void RemoveGroupObject(GroupEntry& g);
  static bool SameRelative(const btTransform& a, const btTransform& b);
  static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& d, const btDispatcherInfo& info);
  void Harvest(btBroadphasePair& pair, PairMemo& memo, btCollisionDispatcher& d);
  void SweepMemos();
};

}  // namespace shelter
