#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>
#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace shelter {
namespace {
// One counter serves all transforms. It starts at 1 like each transform's own version, so the
// first mark that gets through hands out 2.
std::uint64_t g_worldVersion = 1;
}

glm::quat EulerToQuat(const glm::vec3& d) {
  // Z first, then X, then Y (all about the parent's axes): the product of the three axis
  // rotations written out, as a shaking object's tween asks for one every frame.
  const glm::vec3 half = glm::radians(d) * 0.5f;
  const float cx = std::cos(half.x), sx = std::sin(half.x);
  const float cy = std::cos(half.y), sy = std::sin(half.y);
  const float cz = std::cos(half.z), sz = std::sin(half.z);
  // The Y turn times the X turn, then that times the Z turn.
  const float w = cy * cx, x = cy * sx, y = sy * cx, z = -sy * sx;
  return glm::quat(w * cz - z * sz, x * cz + y * sz, y * cz - x * sz, w * sz + z * cz);
}

// Inverse of EulerToQuat up to equivalent angles: the matrix is taken apart in the same Y, X, Z
// product order. Angles come back in [0, 360), so a rotation set as -90 about Y reads as about
// 270.
glm::vec3 QuatToEuler(const glm::quat& q) {
  const glm::mat4 m = glm::toMat4(glm::normalize(q));
  float y = 0, x = 0, z = 0;
  glm::extractEulerAngleYXZ(m, y, x, z);
  glm::vec3 deg = glm::degrees(glm::vec3(x, y, z));
  for (int i = 0; i < 3; ++i) {
    if (deg[i] < 0) deg[i] += 360.f;
    // A tiny negative angle can round to exactly 360 when 360 is added, so this runs after the
    // first test and brings it back to 0.
    if (deg[i] >= 360.f) deg[i] -= 360.f;
  }
  return deg;
}

// Each removal unlinks the head of the list, so the loop ends. Watchers outlive the transform with
// a null target, and their own destructors then have nothing to unlink.
Transform::~Transform() {
  while (watchers_) RemoveWatcher(*watchers_);
}

TransformWatcher::~TransformWatcher() { Transform::RemoveWatcher(*this); }

// The list is intrusive: the links live in the watchers, so nothing is allocated and a watcher can
// be in one list only. It is therefore taken off its old transform before its link is overwritten.
// The newest watcher is told first.
void Transform::AddWatcher(TransformWatcher& watcher) {
  if (watcher.watched_ == this) return;
  RemoveWatcher(watcher);
  watcher.watched_ = this;
  watcher.nextWatcher_ = watchers_;
  watchers_ = &watcher;
  if (watcher.followsAncestors_) CountFollowers(1);
}

void Transform::CountFollowers(int delta) {
  // A negative delta works through unsigned wraparound: 3 plus the cast of -1 gives 2. The count
  // stays right only if each addition is later matched by an equal subtraction along the current
  // parent chain.
  for (Transform* t = this; t; t = t->parent_) t->followersBelow_ += static_cast<std::uint32_t>(delta);
}

void TransformWatcher::SetFollowsAncestors(bool follows) {
  if (follows == followsAncestors_) return;
  followsAncestors_ = follows;
  // The flag and the counts change together, because RemoveWatcher looks at the flag to decide
  // whether to subtract. Setting the same value again returns above, so nothing is counted twice.
  if (watched_) watched_->CountFollowers(follows ? 1 : -1);
}

void Transform::RemoveWatcher(TransformWatcher& watcher) {
  Transform* watched = watcher.watched_;
  if (!watched) return;
  // Walks the links rather than the watchers, so unlinking the head and unlinking a later entry
  // are the same assignment.
  for (TransformWatcher** link = &watched->watchers_; *link; link = &(*link)->nextWatcher_) {
    if (*link != &watcher) continue;
    *link = watcher.nextWatcher_;
    if (watcher.followsAncestors_) watched->CountFollowers(-1);
    break;
  }
  watcher.watched_ = nullptr;
  watcher.nextWatcher_ = nullptr;
}

// The early return needs the transform to be dirty, no follower at or below it, and nobody here to
// tell. A direct edit still tells watchers that ignore ancestors, so for it the watcher list must
// be empty as well; an inherited mark passes them by.
void Transform::Mark(bool inherited) {
  // Dirty: this transform and all below it are dirty and unread since their last mark.
  if (dirty_ && followersBelow_ == 0 && (inherited || !watchers_)) return;
  // Both are set before the watchers are called, so a watcher that reads the pose in its callback
  // gets the new values and the new version.
  dirty_ = true;
  worldVersion_ = ++g_worldVersion;
  for (TransformWatcher* w = watchers_; w;) {
    TransformWatcher* next = w->nextWatcher_;  // a watcher may stop watching when told
    if (!inherited || w->followsAncestors_) w->WorldPoseChanged(*this);
    w = next;
  }
  // Every child already dirty and no watcher below to tell: the children would stop at
  // once, so they are not visited (a crate's resting pieces as its model shakes).
  if (followersBelow_ == 0 && !childrenRead_) return;
  // Cleared before the children are marked, not after: a watcher told during the walk may read a
  // child, which sets the flag again, and that must survive for the next mark.
  childrenRead_ = false;
  // The children lie apart on the heap: all are asked for before the first is marked.
  const std::size_t children = owner_->childCount();
  for (std::size_t i = 0; i < children; ++i) __builtin_prefetch(&owner_->child(i).transform());
  // The child count is asked for on each pass, since a watcher called from a child's mark can
  // change the hierarchy.
  for (std::size_t i = 0; i < owner_->childCount(); ++i) owner_->child(i).transform().Mark(true);
}

void Transform::SetLocalPosition(const glm::vec3& p) {
  localPosition_ = p;
  MarkWorldDirty();
}

void Transform::SetLocalRotation(const glm::quat& q) {
  // Normalizing here lets EnsureWorld build its matrix, and a root copy the value as its world
  // rotation, without checking the length.
  localRotation_ = glm::normalize(q);
  MarkWorldDirty();
}

void Transform::SetLocalScale(const glm::vec3& s) {
  localScale_ = s;
  MarkWorldDirty();
}

glm::vec3 Transform::localEulerAngles() const { return QuatToEuler(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(EulerToQuat(degrees)); }

void Transform::EnsureWorld() const {
  if (!dirty_) return;
  // Translation * rotation * scale, built by columns: the rotation's axes scaled, then the
  // position (the same products as multiplying the three matrices out).
  const glm::mat3 r = glm::mat3_cast(localRotation_);
  const glm::vec3 axisX = r[0] * localScale_.x;
  const glm::vec3 axisY = r[1] * localScale_.y;
  const glm::vec3 axisZ = r[2] * localScale_.z;
  if (const Transform* p = parent()) {
    p->EnsureWorld();
    p->childrenRead_ = true;
    // The parent's matrix is affine: its last row is (0, 0, 0, 1).
    const glm::vec3 m0(p->world_[0]), m1(p->world_[1]), m2(p->world_[2]), m3(p->world_[3]);
    world_[0] = m0 * axisX.x + m1 * axisX.y + m2 * axisX.z;
    world_[1] = m0 * axisY.x + m1 * axisY.y + m2 * axisY.z;
    world_[2] = m0 * axisZ.x + m1 * axisZ.y + m2 * axisZ.z;
    world_[3] = m0 * localPosition_.x + m1 * localPosition_.y + m2 * localPosition_.z + m3;
    worldRotation_ = glm::normalize(p->worldRotation_ * localRotation_);
    worldScale_ = p->worldScale_ * localScale_;
  } else {
    world_[0] = axisX;
    world_[1] = axisY;
    world_[2] = axisZ;
    world_[3] = localPosition_;
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
  }
  dirty_ = false;
}

glm::mat4 Transform::localToWorldMatrix() const {
  EnsureWorld();
  return glm::mat4(glm::vec4(world_[0], 0.f), glm::vec4(world_[1], 0.f), glm::vec4(world_[2], 0.f),
                   glm::vec4(world_[3], 1.f));
}

// Inverted anew on each call and not cached; keep the result when converting many points. The
// matrix must be invertible, so no scale axis on the way up may be zero.
glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

glm::vec3 Transform::position() const {
  EnsureWorld();
  return world_[3];
}

glm::quat Transform::rotation() const {
  EnsureWorld();
  return worldRotation_;
}

glm::vec3 Transform::lossyScale() const {
  EnsureWorld();
  return worldScale_;
}

glm::vec3 Transform::eulerAngles() const { return QuatToEuler(rotation()); }

void Transform::SetPosition(const glm::vec3& p) {
  if (const Transform* par = parent()) {
    localPosition_ = glm::vec3(par->worldToLocalMatrix() * glm::vec4(p, 1.f));
  } else {
    localPosition_ = p;
  }
  MarkWorldDirty();
}

void Transform::SetRotation(const glm::quat& q) {
  if (const Transform* par = parent()) {
    // World rotation is parent times local, so the parent's inverse goes on the left. With a
    // parent turned 30 degrees about Y, a wanted 90 is stored as 60.
    localRotation_ = glm::normalize(glm::inverse(par->rotation()) * q);
  } else {
    localRotation_ = glm::normalize(q);
  }
  MarkWorldDirty();
}

void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(EulerToQuat(degrees)); }

// Marks twice, so a watcher is told twice and sees the new rotation with the old position the
// first time.
void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
  SetRotation(q);
  SetPosition(p);
}

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const { return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.f)); }
glm::vec3 Transform::TransformVector(const glm::vec3& v) const { return glm::vec3(localToWorldMatrix() * glm::vec4(v, 0.f)); }

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
  const glm::vec3 dir = target - position();
  // A target within about a millionth of a unit gives no direction to normalize, so the rotation
  // is left as it was.
  if (glm::dot(dir, dir) < 1e-12f) return;
  SetRotation(glm::quatLookAtLH(glm::normalize(dir), worldUp));
}

// The world pose is read before the move, while the old parent chain still defines it.
void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  const glm::vec3 worldPos = position();
  const glm::quat worldRot = rotation();
  const glm::vec3 worldScale = lossyScale();
  // The subtree's following watchers count for its ancestors: the old ones lose them, the
  // new ones gain them.
  Transform* oldParent = parent_;
  owner_->scene().Reparent(*owner_, newParent ? &newParent->gameObject() : nullptr);
  // The new parent's children are no longer all known to be dirty.
  if (parent_) parent_->childrenRead_ = true;
  // The whole subtree's count moves at once: with 3 followers below, the old chain loses 3 and the
  // new one gains 3. An ancestor common to both ends where it began.
  if (parent_ != oldParent && followersBelow_ > 0) {
    if (oldParent) oldParent->CountFollowers(-static_cast<int>(followersBelow_));
    if (parent_) parent_->CountFollowers(static_cast<int>(followersBelow_));
  }
  if (worldPositionStays) {
    const glm::vec3 parentScale = newParent ? newParent->lossyScale() : glm::vec3(1.f);
    // A world scale of 6 under a parent scale of 2 is stored as 3. A zero parent axis would divide
    // by zero, so the local scale becomes 0 there.
    localScale_ = glm::vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : 0.f,
                            parentScale.y != 0 ? worldScale.y / parentScale.y : 0.f,
                            parentScale.z != 0 ? worldScale.z / parentScale.z : 0.f);
    MarkWorldDirty();
    SetRotation(worldRot);
    SetPosition(worldPos);
  } else {
    // The local values stay, so the world pose changes with the new parent and has to be marked.
    MarkWorldDirty();
  }
}

std::size_t Transform::childCount() const { return owner_->childCount(); }
Transform& Transform::GetChild(std::size_t index) const { return owner_->child(index).transform(); }

Transform* Transform::Find(std::string_view path) const {
  GameObject* found = owner_->Find(path);
  return found ? &found->transform() : nullptr;
}

void Transform::SetSiblingIndex(int index) {
  auto& siblings = owner_->scene().SiblingsOf(*owner_);
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& o) { return o.get() == owner_; });
  if (it == siblings.end()) return;
  // The list owns its objects, so ownership is held here while the entry is erased; otherwise
  // erasing would destroy the object.
  auto owned = std::move(*it);
  siblings.erase(it);
  // The index counts positions after the removal. In A, B, C, moving A to 1 gives B, A, C; an
  // index of 9 is clamped to 2, the end, and a negative one to 0.
  const auto clamped = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(siblings.size())));
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(clamped), std::move(owned));
  owner_->scene().SiblingOrderChanged(owner_->parent());
  if (GameObject* parent = owner_->parent()) parent->ChildrenChanged();
}

// A transform counts as a child of itself here.
bool Transform::IsChildOf(const Transform& ancestor) const {
  return owner_ == &ancestor.gameObject() || owner_->IsDescendantOf(ancestor.gameObject());
}

}  // namespace shelter
