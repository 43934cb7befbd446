#pragma once
// Makes a breakable junk fall apart as its health falls. The junk is authored twice: one
// unbroken model (with its collider) and a set of pieces with rigid bodies and recorded
// rest poses. The first damage hides the unbroken model and shows the pieces in its place;
// from then on, the lower the health, the more pieces break away in list order: each is
// set free at the top of the scene, thrown outward with a random impulse and spin, and
// (optionally) shrinks away a few seconds later. Enabling the component puts every piece
// back at rest.
//
// A piece is attached while its body is kinematic and detached once it is not.
#include "engine/animation/AnimationCurve.h"
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace shelter {
class Collider;
class MeshRenderer;
class Rigidbody;
class Transform;
}  // namespace shelter

namespace shelter::game {

class DestructionAnimation final : public Component {
 public:
  // A piece's rest pose, recorded when the junk is authored.
  struct AnimationPieceTransform {
    glm::vec3 LocalPosition{0.f};
    glm::vec3 LocalScale{1.f};
    glm::quat LocalRotation{1.f, 0.f, 0.f, 0.f};
    Transform* PieceTransform = nullptr;
    Rigidbody* PieceBody = nullptr;
    Transform* Parent = nullptr;
  };

  static constexpr float kShrinkDelay = 2.f;
  static constexpr float kShrinkDuration = 0.5f;

  // Editor-set.
  bool AutoDisableDetachedParts = false;
  float RandomForceFactor = 1.f;
  float TorqueFactor = 10.f;
  MeshRenderer* UnbrokenRenderer = nullptr;  // must be set
  Collider* unbrokenCollider = nullptr;      // may be empty
  std::vector<Rigidbody*> Parts;             // in breaking order
  // Health fraction to the share of pieces still attached.
  AnimationCurve destructionCurve = AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);
  std::vector<AnimationPieceTransform> piecesInitialTransforms;

  // Raised for every piece that breaks away.
  Multicast<Rigidbody*> OnPartDetached;

  void Awake() override;
  void OnEnable() override;

  // `factor`: the junk's health fraction, 1 intact ... 0 cleared.
  void UpdateStay(float factor);
  int FragmentsCount() const { return static_cast<int>(Parts.size()); }

  // How many pieces have broken away at `factor`: (1 - curve) × pieces, halves to even.
  int DetachedCountAt(float factor) const;

  // Authoring: records every piece's current pose and parent as its rest pose.
  void RecordPiecesInitialTransforms();

  std::size_t PendingShrinks() const { return autoDisableTweens.size(); }

 private:
  void Detach(Rigidbody& piece);

  std::vector<Tween> autoDisableTweens;
};

}  // namespace shelter::game
