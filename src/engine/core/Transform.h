#pragma once
// Position, rotation and scale of a scene object relative to its parent, with the world
// values derived lazily. Y is up and +Z is forward.
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <string_view>

namespace shelter {

class GameObject;
class Transform;

// Told whenever the world pose of a watched transform changes (also through a parent), so
// an index of positions can follow moving objects without polling them every frame.
class TransformWatcher {
 public:
  virtual void WorldPoseChanged(Transform& transform) = 0;

  // Off: told only of edits of the watched transform itself (its local values, its parent),
  // not of its ancestors' moves; for a watcher that follows the ancestor by other means
  // (a body resting in a group that moves as one). Marks then skip subtrees that hold no
  // watcher following its ancestors, so such watchers cost nothing when the ancestor moves.
  void SetFollowsAncestors(bool follows);
  bool followsAncestors() const { return followsAncestors_; }
  // The transform watched, or null (a destroyed transform drops its watchers).
  Transform* watched() const { return watched_; }

 protected:
  TransformWatcher() = default;
  ~TransformWatcher();
  TransformWatcher(const TransformWatcher&) = delete;
  TransformWatcher& operator=(const TransformWatcher&) = delete;

 private:
  friend class Transform;
  Transform* watched_ = nullptr;
  TransformWatcher* nextWatcher_ = nullptr;
  bool followsAncestors_ = true;
};

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  ~Transform();
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }
  Transform* parent() const { return parent_; }

  const glm::vec3& localPosition() const { return localPosition_; }
  const glm::quat& localRotation() const { return localRotation_; }
  const glm::vec3& localScale() const { return localScale_; }
  void SetLocalPosition(const glm::vec3& p);
  void SetLocalRotation(const glm::quat& q);
  void SetLocalScale(const glm::vec3& s);
  // Euler angles in degrees, applied Z, then X, then Y.
  glm::vec3 localEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);

  glm::vec3 position() const;
  glm::quat rotation() const;
  glm::vec3 lossyScale() const;
  glm::vec3 eulerAngles() const;
  void SetPosition(const glm::vec3& p);
  void SetRotation(const glm::quat& q);
  void SetEulerAngles(const glm::vec3& degrees);
  void SetPositionAndRotation(const glm::vec3& p, const glm::quat& q);

  glm::mat4 localToWorldMatrix() const;
  glm::mat4 worldToLocalMatrix() const;
  glm::vec3 TransformPoint(const glm::vec3& p) const;
  glm::vec3 TransformVector(const glm::vec3& v) const;  // rotation and scale

  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
  void LookAt(const glm::vec3& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));
  void Translate(const glm::vec3& worldDelta) { SetPosition(position() + worldDelta); }

  // Hierarchy. Re-parenting keeps the world pose when `worldPositionStays`.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  std::size_t childCount() const;
  Transform& GetChild(std::size_t index) const;
  // Finds a descendant by a slash-separated path of names relative to this transform.
  Transform* Find(std::string_view path) const;
  void SetSiblingIndex(int index);
  bool IsChildOf(const Transform& ancestor) const;

  // Grows whenever the world pose of this transform changes (also through a parent).
  // Reading it brings the world values up to date (see MarkWorldDirty).
  std::uint64_t worldVersion() const {
    EnsureWorld();
    return worldVersion_;
  }

  // The world pose of this transform and of everything below it changed. A transform whose
  // world values nobody has read since it was last marked has nothing new to tell: when no
  // watcher that follows its ancestors sits on it or below it either, marking it again
  // stops right there, so a pivot moved many times a frame costs one walk of its children
  // per read, not one per move.
  void MarkWorldDirty() { Mark(false); }

  // A watcher watches one transform at a time; watching another stops the first.
  void AddWatcher(TransformWatcher& watcher);
  static void RemoveWatcher(TransformWatcher& watcher);

 private:
  friend class Scene;
  void EnsureWorld() const;
  // `inherited`: an ancestor moved (watchers that do not follow ancestors are not told).
  void Mark(bool inherited);
  // Adds `delta` to the count of ancestor-following watchers here and above.
  void CountFollowers(int delta);
  friend class TransformWatcher;

  // What marking touches comes first, next to the owner, so a mark walking many children
  // reads one cache line of each.
  GameObject* owner_;
  // The parent object's transform, kept by the scene as it places and moves objects.
  Transform* parent_ = nullptr;
  TransformWatcher* watchers_ = nullptr;
  std::uint64_t worldVersion_ = 1;
  // Dirty: the world values are stale and nobody has read them (nor the version) since the
  // last mark. A dirty transform's descendants are dirty too, as reading any of them reads
  // its ancestors first.
  mutable bool dirty_ = true;
  // Some child has been read (so is no longer dirty) since this transform last marked its
  // children. While it is false every child is dirty and unread, so a mark that reaches
  // this transform with no ancestor-following watcher below need not walk them.
  mutable bool childrenRead_ = false;
  // Watchers following their ancestors on this transform and below it.
  std::uint32_t followersBelow_ = 0;
  glm::vec3 localPosition_{0.f};
  glm::quat localRotation_{1.f, 0.f, 0.f, 0.f};
  glm::vec3 localScale_{1.f};
  // The world matrix's columns without their last row, which is always (0, 0, 0, 1): every
  // object keeps one, and the row was a sixth of it.
  mutable glm::vec3 world_[4] = {{1.f, 0.f, 0.f}, {0.f, 1.f, 0.f}, {0.f, 0.f, 1.f}, {0.f, 0.f, 0.f}};
  mutable glm::quat worldRotation_{1.f, 0.f, 0.f, 0.f};
  mutable glm::vec3 worldScale_{1.f};
};

// Euler helpers shared with tweens and scene files (degrees, Z then X then Y).
glm::quat EulerToQuat(const glm::vec3& degrees);
glm::vec3 QuatToEuler(const glm::quat& q);

}  // namespace shelter
