#pragma once
// The playing state of one clip on one player: where it is, how fast it runs and how much
// it counts in the blend. The player owns its states; pointers to them stay valid for the
// player's life.
#include "engine/animation/AnimationClip.h"

#include <memory>
#include <string>
#include <vector>

namespace shelter {

class AnimationPlayer;

class AnimationState {
 public:
  AnimationState(AnimationPlayer& player, std::shared_ptr<const AnimationClip> clip, std::string name);

  const std::string& name() const { return name_; }
  const AnimationClip& clip() const { return *clip_; }
  const std::shared_ptr<const AnimationClip>& sharedClip() const { return clip_; }
  float length() const { return clip_->length; }

  // Playing time in seconds; on a looping clip it keeps growing past the length.
  float time = 0.f;
  float speed = 1.f;
  // Blend weight within the layer, 0 ... 1; fades move it.
  float weight = 0.f;
  bool enabled = false;
  int layer = 0;

  // time / length (0 for a clip without length): passes 1, 2, ... on a looping clip.
  float normalizedTime() const;
  void SetNormalizedTime(float t);
  // The state's speed times the player's.
  float effectiveSpeed() const;
  // Weight the current fade is heading for.
  float targetWeight() const { return fadeTarget_; }
  bool fading() const { return fadeRate_ > 0.f; }

 private:
  friend class AnimationPlayer;

  AnimationPlayer* player_;
  std::shared_ptr<const AnimationClip> clip_;
  std::string name_;
  float fadeTarget_ = 0.f;
  float fadeRate_ = 0.f;  // weight per second; 0 while not fading
  bool stopWhenFaded_ = false;
  bool stopAfterSample_ = false;
  bool resolved_ = false;
  // Binding index per track of the clip, -1 where the path found nothing.
  std::vector<int> transformBindings_;
  std::vector<int> floatBindings_;
};

}  // namespace shelter
