/*
 * Swaps an unbroken model for its pieces and frees them as the health fraction drops. UpdateStay
 * drives this: it shows the model or the pieces, takes a target count from DetachedCountAt and
 * calls Detach on pieces within that count that are still kinematic. OnEnable puts back only
 * pieces with a recorded rest pose, so those records have to exist beforehand. The kinematic flag
 * is what remembers which pieces are gone.
 */
#include "game/junk/DestructionAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace shelter::game {
namespace {

// A health fraction that went through float arithmetic can miss 1 by a rounding error; the
// tolerance keeps such junk whole.
bool ApproximatelyOne(float factor) { return std::abs(factor - 1.f) < 1e-6f; }

}  // namespace

void DestructionAnimation::Awake() {
  if (!UnbrokenRenderer)
    Log::Errorf("DestructionAnimation \"{}\" has no UnbrokenRenderer; it never breaks open", gameObject().path());
  // Empty entries go once, here, so that UpdateStay can use each piece without a check. It also
  // lowers Parts.size(), which DetachedCountAt multiplies by.
  if (std::erase(Parts, nullptr) > 0)
    Log::Errorf("DestructionAnimation \"{}\" lists an empty piece; it is left out", gameObject().path());
  // Every piece may be shrinking at once; the list never grows during play.
  autoDisableTweens.reserve(Parts.size());
}

void DestructionAnimation::OnEnable() {
  // A shrink left running would go on scaling its piece and later switch it off, after the rest
  // pose below was restored.
  for (Tween& pending : autoDisableTweens) pending.Kill(false);
  autoDisableTweens.clear();
  for (const AnimationPieceTransform& rest : piecesInitialTransforms) {
    if (!rest.PieceTransform) continue;
    Transform& piece = *rest.PieceTransform;
    // The parent is set before the pose, because the recorded values are local to that parent.
    piece.SetParent(rest.Parent, false);
    piece.SetLocalPosition(rest.LocalPosition);
    piece.SetLocalRotation(rest.LocalRotation);
    piece.SetLocalScale(rest.LocalScale);
    if (rest.PieceBody) rest.PieceBody->isKinematic = true;
    piece.gameObject().SetActive(false);
    piece.gameObject().hideInListing = false;
  }
}

int DestructionAnimation::DetachedCountAt(float factor) const {
  // With the default linear curve and 10 pieces, a factor of 0.75 gives 0.25 × 10 = 2.5, which
  // rounds to 2; a factor of 0.25 gives 7.5, which rounds to 8.
  const double attached = destructionCurve.Evaluate(factor);
  // The default rounding mode sends halves to the even neighbour.
  return static_cast<int>(std::nearbyint((1.0 - attached) * static_cast<double>(Parts.size())));
}

void DestructionAnimation::UpdateStay(float factor) {
  if (UnbrokenRenderer) {
    // The renderer's own state remembers which side is showing, so the swap runs only when the
    // factor crosses 1, not on every hit.
    const bool shown = UnbrokenRenderer->enabled();
    if (!ApproximatelyOne(factor) && shown) {
      UnbrokenRenderer->SetEnabled(false);
      if (unbrokenCollider) unbrokenCollider->isTrigger = true;
      for (Rigidbody* piece : Parts) piece->gameObject().SetActive(true);
    } else if (ApproximatelyOne(factor) && !shown) {
      UnbrokenRenderer->SetEnabled(true);
      if (unbrokenCollider) unbrokenCollider->isTrigger = false;
      for (Rigidbody* piece : Parts) piece->gameObject().SetActive(false);
    }
  }
  // The count is a total, not a step: one heavy hit can free several pieces, those already free
  // are skipped, and a factor that rises again attaches none.
  const int count = DetachedCountAt(factor);
  for (int i = 0; i < static_cast<int>(Parts.size()); ++i)
    if (i < count && Parts[i]->isKinematic) Detach(*Parts[i]);
}

void DestructionAnimation::Detach(Rigidbody& piece) {
  Transform& t = piece.transform();
  if (AutoDisableDetachedParts) {
    GameObject* object = &piece.gameObject();
    // With the constants in the header the piece is switched off 2 + 0.5 = 2.5 seconds after it
    // broke away. The tween is kept so that OnEnable can cancel it.
    autoDisableTweens.push_back(tween::Scale(t, 0.f, kShrinkDuration)
                                    .SetDelay(kShrinkDelay)
                                    .SetEase(Ease::OutCubic)
                                    .OnComplete([object] { object->SetActive(false); }));
  }
  piece.gameObject().hideInListing = true;
  t.SetParent(nullptr, true);
  // Cleared before the impulses, since a kinematic body does not react to forces.
  piece.isKinematic = false;
  Random& random = scene().random();
  const float angle = glm::radians(random.Range(0.f, 360.f));
  // Turning about the y axis leaves the upward 0.5 unchanged, so every throw has the same slope
  // and strength and only its compass direction is random.
  const glm::vec3 outward = glm::angleAxis(angle, glm::vec3(0.f, 1.f, 0.f)) * glm::vec3(0.f, 0.5f, 1.f);
  piece.AddForce(outward * RandomForceFactor, ForceMode::Impulse);
  piece.AddTorque(random.OnUnitSphere() * TorqueFactor, ForceMode::Impulse);
  // Raised last, so listeners receive a piece that is already unparented and thrown.
  OnPartDetached.Invoke(&piece);
}

void DestructionAnimation::RecordPiecesInitialTransforms() {
  piecesInitialTransforms.clear();
  for (Rigidbody* piece : Parts) {
    if (!piece) continue;
    Transform& t = piece->transform();
    piecesInitialTransforms.push_back(
        {t.localPosition(), t.localScale(), t.localRotation(), &t, piece, t.parent()});
  }
}

}  // namespace shelter::game
