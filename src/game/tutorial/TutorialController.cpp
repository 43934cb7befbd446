/*
 * Runs the first-launch tutorial as one coroutine that alternates between freezing the hero for a
 * message and releasing it for a task. Start launches it, and Sequence then moves through its
 * steps by awaiting clip lengths, frames or WaitForContinue. Bubble clicks, the arrival at the
 * marked place and the level's completion all report through the same flag, canContinue. Each
 * source is therefore subscribed just for its own stretch, and the flag has to be false again
 * before the next wait.
 */
#include "game/tutorial/TutorialController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/tween/MaterialTweens.h"
#include "game/hero/Hero.h"
#include "game/hero/MovementMechanic.h"
#include "game/levels/GameLevel.h"
#include "game/levels/GameLevelFinishEffect.h"
#include "game/persistence/ISaveHandler.h"
#include "game/tutorial/TutorialBubble.h"

#include <glm/geometric.hpp>

namespace shelter::game {

void TutorialController::WriteSave(ISaveHandler& handler) {
  // Whatever point the sequence has reached: a player who quits half-way is not led again.
  handler.AddData(kKey, TutorialState{true});
}

void TutorialController::ReadSave(ISaveHandler& handler) {
  // If the callback is not run, isFirstLaunch keeps its initial true and the tutorial plays.
  handler.TryGetData<TutorialState>(kKey, [this](const TutorialState& state) { isFirstLaunch = !state.IsShowed; });
}

void TutorialController::OnTriggerEnter(Collider& other) { TriggerEntered.Invoke(other); }

void TutorialController::Start() {
  // Checked once here, because the coroutine uses both pointers without testing them again.
  if (!messageBubble || !playerHero) {
    Log::Errorf("TutorialController \"{}\" has no messageBubble or playerHero; no tutorial", gameObject().path());
    return;
  }
  StartRoutine(Launch());
}

Routine TutorialController::Launch() {
  // The save handler above read the record when it was created; by the end of the first
  // frame every other start-up step has run too.
  co_await WaitForEndOfFrame{};
  if (!isFirstLaunch) co_return;
  co_await Sequence();
}

void TutorialController::Freeze(bool stopMovement) {
  // Movement is stopped before the hero is disabled; a kinematic body is then no longer moved by
  // forces or collisions.
  if (stopMovement) playerHero->MovementMechanic().Stop();
  playerHero->SetEnabled(false);
  if (auto* body = playerHero->GetComponent<Rigidbody>()) body->isKinematic = true;
}

void TutorialController::Release() {
  // Sets fixed values and does not restore earlier ones: after this the hero is enabled and its
  // body is not kinematic.
  playerHero->SetEnabled(true);
  if (auto* body = playerHero->GetComponent<Rigidbody>()) body->isKinematic = false;
}

void TutorialController::ShowHint(bool on) {
  if (arrowsHint) arrowsHint->SetActive(on);
}

void TutorialController::SetCamera(GameObject* camera, bool on) {
  if (camera) camera->SetActive(on);
}

void TutorialController::AddContinueToBubble() { messageBubble->OnClick.Add(this, &TutorialController::OnContinue); }
void TutorialController::RemoveContinueFromBubble() {
  messageBubble->OnClick.Remove(this, &TutorialController::OnContinue);
}

void TutorialController::OnEnterCollider(Collider& other) {
  if (&other == cleanMessageCollider) canContinue = true;
}

Routine TutorialController::OpenBubble() {
  messageBubble->ClearText();
  messageBubble->gameObject().SetActive(true);
  messageBubble->Show();
  co_await WaitForSeconds(messageBubble->showDuration());
}

Routine TutorialController::CloseBubble() {
  // Cleared and unsubscribed before the hide clip, so a click while the bubble leaves cannot
  // satisfy the next wait.
  canContinue = false;
  RemoveContinueFromBubble();
  messageBubble->Hide();
  co_await WaitForSeconds(messageBubble->hideDuration());
}

Routine TutorialController::WaitForContinue() {
  while (!canContinue) co_await NextFrame{};
}

void TutorialController::HighlightTrash() {
  if (!trashMaterial) {
    Log::Errorf("TutorialController \"{}\" has no trashMaterial to highlight", gameObject().path());
    return;
  }
  const int property = Material::PropertyToID(trashHighlightParameterName);
  trashMaterial->EnableKeyword(kEmissionKeyword);
  // The tween runs from the material's current colour, so black here is what the pulse starts from
  // and comes back to.
  trashMaterial->SetColor(property, Color(0.f, 0.f, 0.f, 1.f));
  tween::Kill(scene(), *trashMaterial, true);
  // Six runs, every other one back: there and back three times, ending on black.
  trashHighlightTween = tween::MaterialColor(scene(), trashMaterial, trashHighlightParameterName, trashHighlightColor,
                                             kHighlightDuration)
                            .SetLoops(kHighlightLoops, LoopType::Yoyo);
}

// Killing with completion puts the colour at the pulse's end even if the timed wait finishes a
// frame before the tween.
void TutorialController::StopHighlight() { trashHighlightTween.Kill(true); }

Routine TutorialController::Sequence() {
  step = 1;
  messageBubble->ClearText();
  Freeze(false);
  messageBubble->gameObject().SetActive(true);
  messageBubble->Show();
  co_await WaitForSeconds(messageBubble->showDuration());

  step = 2;
  messageBubble->ShowTextAnimated(std::string(kWelcomeText), kTypingDuration);
  // A click while the text is still typing only finishes the text and does not raise OnClick, so
  // it does not set this flag; the next click does.
  canContinue = false;
  AddContinueToBubble();
  co_await WaitForContinue();

  step = 3;
  ShowHint(true);
  co_await CloseBubble();

  step = 4;
  messageBubble->gameObject().SetActive(false);
  Release();
  // The handler is a lambda, so it is added under a named key that can be used again to remove it.
  const CallbackKey arrival = CallbackKey::Of(this, &TutorialController::OnEnterCollider);
  TriggerEntered.Add(arrival, [this](Collider& other) { OnEnterCollider(other); });
  co_await WaitForContinue();

  step = 5;
  ShowHint(false);
  // Arrival left the flag true. Cleared here, it stays false until the bubble's click is
  // subscribed in step 6.
  canContinue = false;
  TriggerEntered.Remove(arrival);
  Freeze(true);
  co_await OpenBubble();

  step = 6;
  messageBubble->ShowTextAnimated(std::string(kRestoreText), kTypingDuration);
  AddContinueToBubble();
  co_await WaitForContinue();

  step = 7;
  co_await CloseBubble();

  step = 8;
  messageBubble->gameObject().SetActive(false);
  Release();
  HighlightTrash();
  // 6 loops of 1 s make a wait of 6 s, the full length of the pulse.
  co_await WaitForSeconds(static_cast<float>(kHighlightLoops) * kHighlightDuration);

  step = 9;
  StopHighlight();
  if (!firstLevel || !firstLevelFinishEffect) {
    Log::Errorf("TutorialController \"{}\" has no firstLevel or its celebration; the tutorial stops here",
                gameObject().path());
    // The hero was released and the bubble hidden in step 8, so play goes on normally after this
    // early end.
    step = 0;
    co_return;
  }
  firstLevel->OnComplete.Add(this, &TutorialController::OnContinue);
  // A level finished before this step subscribed (during the highlight) raises OnComplete
  // no more: waiting for it would hold the tutorial for ever.
  const bool completeBefore = firstLevel->IsComplete();
  if (completeBefore) canContinue = true;
  co_await WaitForContinue();

  // The wait ends once the celebration is complete. It also ends at once if the level was complete
  // before step 9 and no celebration is running; if one is running, it is still waited for.
  step = 10;
  // A level that was already complete when the scene started is not celebrated at all.
  while (!firstLevelFinishEffect->IsComplete() && !(completeBefore && !firstLevelFinishEffect->IsRunning()))
    co_await NextFrame{};
  firstLevel->OnComplete.Remove(this, &TutorialController::OnContinue);
  SetCamera(firstBridgeHighlightCamera, true);
  co_await WaitForSeconds(kCameraDelay);

  step = 11;
  Freeze(true);
  co_await OpenBubble();

  step = 12;
  messageBubble->ShowTextAnimated(std::string(kExpandText), kTypingDuration);
  // The flag is still true from the level's completion; without this the message would be passed
  // over without a click.
  canContinue = false;
  AddContinueToBubble();
  co_await WaitForContinue();

  step = 13;
  SetCamera(firstBridgeHighlightCamera, false);
  co_await CloseBubble();

  step = 14;
  messageBubble->gameObject().SetActive(false);
  Release();
  // The distance is in three dimensions, so height counts. With radius 2, a hero 1.5 away on both
  // x and z is at about 2.12 and the wait goes on; 1 away on both gives about 1.41 and ends it.
  while (glm::distance(playerHero->transform().position(), shopPivot) > shopTutorialActivateRadius)
    co_await NextFrame{};

  step = 15;
  Freeze(true);
  SetCamera(shopHighlightCamera, true);
  co_await WaitForSeconds(kCameraDelay);

  step = 16;
  co_await OpenBubble();

  step = 17;
  messageBubble->ShowTextAnimated(std::string(kUpgradeText), kTypingDuration);
  // No reset is needed first: CloseBubble cleared the flag in step 13 and nothing has been
  // subscribed since.
  AddContinueToBubble();
  co_await WaitForContinue();

  step = 18;
  messageBubble->Hide();
  co_await WaitForSeconds(messageBubble->hideDuration());

  step = 19;
  messageBubble->gameObject().SetActive(false);
  SetCamera(shopHighlightCamera, false);
  // Step 18 hides the bubble without CloseBubble, so the flag and the click handler are cleaned up
  // here.
  canContinue = false;
  RemoveContinueFromBubble();
  Release();
  step = 0;
}

}  // namespace shelter::game
