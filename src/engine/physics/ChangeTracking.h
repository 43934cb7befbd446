#pragma once
// The world's record of what code changed since the last flush, and the entries it keeps
// per collider, body and kinematic group. Entries watch their transforms and put
// themselves on the lists of changes; a flush (ChangeTracking.cpp) visits only these, so
// its cost follows what moved, not the size of the scene.
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>
#include <glm/gtc/quaternion.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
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
  BodyEntry* body = nullptr;      // the body it moves with
  std::size_t memberSlot = 0;     // in body->members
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
  bool built = false;        // built once since it was taken into use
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
  glm::vec3 scale{1.f};           // the anchor's world scale the children were placed at
  std::uint64_t version = 0;      // the anchor's transform version last handed to Bullet
  std::ptrdiff_t dirtySlot = -1;  // in changes->groups, or -1
  bool dirty = true;              // members or their solids changed: the compound is refilled
  bool recalc = false;            // a child moved in the compound: its box is recomputed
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

}  // namespace detail
}  // namespace shelter
