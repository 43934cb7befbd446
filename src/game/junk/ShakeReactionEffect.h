#pragma once
// A shake of a plant or a junk: played on every hit of its junk and when a character walks
// into its trigger volume (its object carries a trigger collider). The shake is built once
// and replayed from its start; while it plays, the shaking objects lose their static flag.
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace shelter {
class GameObject;
class Transform;
}  // namespace shelter

namespace shelter::game {

class ShakeReactionEffect final : public Component {
 public:
  // Editor-set.
  Transform* grassPivot = nullptr;  // what shakes
  float reactionDuration = 0.5f;    // seconds
  float reactionStrength = 10.f;    // degrees, on every axis
  int reactionVibrate = 10;         // vibrations
  float randomness = 90.f;          // degrees
  bool Interactable = true;         // false: never reacts
  bool AffectStaticFlags = true;    // clear the shaking objects' static flag while they shake

  // A shake exists and is playing.
  bool IsPlaying() const;
  // Plays the shake from its start.
  void React();
  // Builds the shake if it does not exist yet.
  void CreateReaction();
  // Rewinds and pauses the shake and sets the static flags again (its completion).
  void ResetTween();

  void Start() override;
  void OnTriggerEnter(Collider& other) override;
  void OnDestroy() override;

  const std::vector<GameObject*>& GrassObjects() const { return grassObjects; }

 private:
  Tween reactionTween;
  bool created = false;
  bool collected = false;
  std::vector<GameObject*> grassObjects;
};

}  // namespace shelter::game
