/*
 * Plays the bubble's clips and sounds and runs the typing tween, whose handle doubles as the
 * "still typing" state. ShowTextAnimated starts the tween, its updates reach OnTyped for the
 * ticking, and either its completion or a click empties the handle. A click raises OnClick only
 * when the handle is empty.
 */
#include "game/tutorial/TutorialBubble.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Label.h"

namespace shelter::game {

// Without a clip the length is 0, so a caller waiting for it goes on at once.
float TutorialBubble::showDuration() const { return showClip ? showClip->length : 0.f; }
float TutorialBubble::hideDuration() const { return hideClip ? hideClip->length : 0.f; }

void TutorialBubble::Show() {
  PlayClip(showClip);
  Play(showSound);
}
void TutorialBubble::Hide() { PlayClip(hideClip); }

void TutorialBubble::PlayClip(const std::shared_ptr<const AnimationClip>& clip) {
  if (!animationPlayer || !clip) {
    Log::Errorf("TutorialBubble \"{}\" has no animation player or clip to play", gameObject().path());
    return;
  }
  animationPlayer->Play(clip);
}

void TutorialBubble::Play(const audio::SoundEffect& sound) {
  audio::AudioSystem::Of(scene()).PlayEffect(sound, transform().position());
}

void TutorialBubble::OnTyped() {
  if (!messageLabel || messageLabel->text.size() == typedLength) return;
  typedLength = messageLabel->text.size();
  const float now = scene().time().time();
  // With the default 0.08 s, letters at 0.00, 0.05 and 0.10 s tick at 0.00 and 0.10. typingSounded
  // lets a new message's first letters tick whatever the time of the last sound.
  if (typingSounded && now - lastTypingSound < typingSoundInterval) return;
  typingSounded = true;
  lastTypingSound = now;
  Play(typingSound);
}

void TutorialBubble::ClearText() {
  if (messageLabel) messageLabel->SetText("");
}

void TutorialBubble::ShowTextAnimated(std::string text, float duration) {
  if (!messageLabel) {
    Log::Errorf("TutorialBubble \"{}\" has no messageLabel", gameObject().path());
    return;
  }
  Tween typing = tween::Text(*messageLabel, std::move(text), duration);
  typedLength = messageLabel->text.size();
  typingSounded = false;
  typing.OnUpdate([this] { OnTyped(); });
  // A second message while one is typing replaces the one kept here; the first still ends
  // on its own (and is killed by its auto-kill), and must not clear the second's handle.
  typing.OnComplete([this, typing] {
    if (textTween && *textTween == typing) textTween.reset();
  });
  textTween = typing;
}

void TutorialBubble::InvokeClickEvent() {
  Play(clickSound);
  if (textTween) {
    // The handle is copied and emptied first, so when the kill completes the tween its OnComplete
    // finds nothing to clear.
    Tween typing = *textTween;
    textTween.reset();
    typing.Kill(true);
    return;
  }
  OnClick.Invoke();
}

}  // namespace shelter::game
