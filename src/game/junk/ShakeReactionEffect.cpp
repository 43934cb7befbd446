/*
 * Builds one rotation shake of the pivot and replays it whenever React is called, directly or by a
 * character entering the trigger. The tween is kept alive between plays, and its completion runs
 * ResetTween, which leaves it rewound and paused for the next one. The first reaction also
 * collects the objects whose static flag is cleared before a play and set again after it.
 */
#include "game/junk/ShakeReactionEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "game/utilities/CharacterMarker.h"

namespace shelter::game {
namespace {

// An inactive object ends the descent, so its whole subtree is left out.
void CollectActive(Transform& t, std::vector<GameObject*>& out) {
  if (!t.gameObject().activeInHierarchy()) return;
  out.push_back(&t.gameObject());
  for (std::size_t i = 0; i < t.childCount(); ++i) CollectActive(t.GetChild(i), out);
}

// Counts the root too and ignores active state, so the result is never below what CollectActive
// gathers from the same tree. A pivot with two children, one having a child of its own, gives 4.
std::size_t CountBelow(const Transform& t) {
  std::size_t n = 1;
  for (std::size_t i = 0; i < t.childCount(); ++i) n += CountBelow(t.GetChild(i));
  return n;
}

}  // namespace

// The objects are collected on the first shake, which comes in play (a hero brushing past):
// room for all of them is made at the start, so that collection allocates nothing then.
void ShakeReactionEffect::Start() {
  if (AffectStaticFlags && grassPivot) grassObjects.reserve(CountBelow(*grassPivot));
}

bool ShakeReactionEffect::IsPlaying() const { return reactionTween.IsActive() && reactionTween.IsPlaying(); }

void ShakeReactionEffect::CreateReaction() {
  // A tween that is no longer active is built again even though created is set.
  if (created && reactionTween.IsActive()) return;
  if (!grassPivot) {
    Log::Errorf("ShakeReactionEffect \"{}\" has no grassPivot; nothing shakes", gameObject().path());
    return;
  }
  reactionTween = tween::ShakeRotation(*grassPivot, reactionDuration, glm::vec3(reactionStrength), reactionVibrate,
                                       randomness, true);
  reactionTween.Pause();
  // Without this the finished tween would be discarded and could not be restarted.
  reactionTween.SetAutoKill(false);
  reactionTween.Rewind();
  reactionTween.OnComplete([this] { ResetTween(); });
  created = true;
}

void ShakeReactionEffect::React() {
  if (!Interactable) return;
  CreateReaction();
  // Still inactive when there is no pivot, so this return also protects the dereference below.
  if (!reactionTween.IsActive()) return;
  if (AffectStaticFlags) {
    if (!collected) {
      CollectActive(*grassPivot, grassObjects);
      collected = true;
    }
    for (GameObject* object : grassObjects) object->isStatic = false;
  }
  reactionTween.Restart();
}

void ShakeReactionEffect::ResetTween() {
  reactionTween.Rewind();
  reactionTween.Pause();
  if (AffectStaticFlags)
    for (GameObject* object : grassObjects) object->isStatic = true;
}

void ShakeReactionEffect::OnDestroy() {
  // The shake's completion calls back into this component.
  reactionTween.Kill(false);
}

void ShakeReactionEffect::OnTriggerEnter(Collider& other) {
  Rigidbody* body = other.attachedRigidbody();
  if (!body || !body->gameObject().GetComponentInChildren<CharacterMarker>()) return;
  React();
}

}  // namespace shelter::game
