#pragma once
// A body simulated by the physics world. Its velocity, forces and moves are held here and
// handed to the world at the next fixed step; after the step the object's transform and
// the velocities read back what the simulation did. Moving the object's transform from
// code teleports the body there.
#include "engine/core/Component.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsField.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <optional>

namespace shelter {

class PhysicsWorld;
namespace detail {
struct BodyEntry;
}

enum RigidbodyConstraints : std::uint8_t {
  kConstraintsNone = 0,
  kFreezePositionX = 1 << 0,
  kFreezePositionY = 1 << 1,
  kFreezePositionZ = 1 << 2,
  kFreezeRotationX = 1 << 3,
  kFreezeRotationY = 1 << 4,
  kFreezeRotationZ = 1 << 5,
  kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
  kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
  kFreezeAll = kFreezePosition | kFreezeRotation,
};

// Interpolate: between fixed steps the object's transform shows the body part of the way
// from its previous simulated pose to its latest one, by the time since the latest step,
// so motion looks smooth at any frame rate (at the cost of trailing the simulation by up
// to one step). position() and rotation() still give the simulated pose. Teleports from
// code and kinematic bodies are not smoothed.
enum class RigidbodyInterpolation : std::uint8_t { None, Interpolate };

class Rigidbody final : public Component {
 public:
  ~Rigidbody() override;

  // Fields read by the physics world at every step; the body is rebuilt from the first
  // three at the next step or ray cast after an edit.
  PhysicsField<float, Rigidbody> mass{this, 1.f};
  PhysicsField<bool, Rigidbody> isKinematic{this, false};  // moved only by code, never by forces or contacts
  PhysicsField<std::uint8_t, Rigidbody> constraints{this, kConstraintsNone};  // RigidbodyConstraints flags, world axes
  float drag = 0.f;            // per second; velocity shrinks by drag * dt each step
  float angularDrag = 0.05f;   // the same for the spin
  bool useGravity = true;
  RigidbodyInterpolation interpolation = RigidbodyInterpolation::None;

  glm::vec3 velocity() const { return velocity_; }
  void SetVelocity(const glm::vec3& v) { velocity_ = v; }
  // Radians per second about each world axis.
  glm::vec3 angularVelocity() const { return angularVelocity_; }
  void SetAngularVelocity(const glm::vec3& w) { angularVelocity_ = w; }

  glm::vec3 position() const;
  glm::quat rotation() const;
  // Moves the body at the next step: a kinematic body sweeps there (pushing what is in
  // its way), a dynamic one is placed there.
  void MovePosition(const glm::vec3& p);
  void MoveRotation(const glm::quat& q);

  void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool ShowsInterpolated() const;
  // Hands an edited field, a move or a force to the world at its next step.
  void FieldEdited();
  // The world reads the fields and the forces given, and writes the simulated state back.
  friend class PhysicsWorld;
  template <class, class>
  friend class PhysicsField;

  PhysicsWorld* world_ = nullptr;
  detail::BodyEntry* entry_ = nullptr;
  glm::vec3 velocity_{0.f};
  glm::vec3 angularVelocity_{0.f};
  // Accumulated until the next step, by kind: forces and torques (over the step),
  // accelerations (mass ignored), impulses, velocity changes.
  glm::vec3 force_{0.f}, acceleration_{0.f}, impulse_{0.f}, velocityChange_{0.f};
  glm::vec3 torque_{0.f}, angularAcceleration_{0.f}, angularImpulse_{0.f}, angularVelocityChange_{0.f};
  std::optional<glm::vec3> pendingPosition_;
  std::optional<glm::quat> pendingRotation_;
  // The latest simulated pose while the transform shows an interpolated one: valid as long
  // as the transform is at `shownVersion_` (nobody moved it since).
  glm::vec3 simulatedPosition_{0.f};
  glm::quat simulatedRotation_{1.f, 0.f, 0.f, 0.f};
  std::uint64_t shownVersion_ = 0;
  bool showsInterpolated_ = false;
};

}  // namespace shelter
