#pragma once
// The tutorial's speech bubble: comes into view and leaves with two clips, types its
// message in over a given time, and turns a click into either showing the whole text at
// once (while typing) or a request to continue (OnClick). Its user switches the bubble's
// object on and off and waits for the clip lengths. Coming into view, typing (a tick as
// letters appear, at most one per typingSoundInterval) and clicks have their sounds.
#include "engine/audio/SoundEffect.h"
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

#include <memory>
#include <optional>
#include <string>

namespace shelter {
class AnimationClip;
class AnimationPlayer;
class Label;
}  // namespace shelter

namespace shelter::game {

class TutorialBubble final : public Component {
 public:
  // Editor-set.
  std::shared_ptr<const AnimationClip> showClip;
  std::shared_ptr<const AnimationClip> hideClip;
  AnimationPlayer* animationPlayer = nullptr;
  Label* messageLabel = nullptr;
  audio::SoundEffect showSound;
  audio::SoundEffect typingSound;
  float typingSoundInterval = 0.08f;
  audio::SoundEffect clickSound;

  // Raised by a click that does not go to finishing the typing.
  Multicast<> OnClick;

  float showDuration() const;
  float hideDuration() const;
  void Show();
  void Hide();
  void ClearText();
  void ShowTextAnimated(std::string text, float duration);
  // The click handler, wired to the bubble's button.
  void InvokeClickEvent();

  bool IsTyping() const { return textTween.has_value(); }

 private:
  void PlayClip(const std::shared_ptr<const AnimationClip>& clip);
  void Play(const audio::SoundEffect& sound);
  // The typing tween's update: a tick when letters have appeared since the last one.
  void OnTyped();

  std::optional<Tween> textTween;
  std::size_t typedLength = 0;
  float lastTypingSound = 0.f;
  bool typingSounded = false;
};

}  // namespace shelter::game
