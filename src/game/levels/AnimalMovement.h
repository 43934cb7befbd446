#pragma once
// Makes an animal wander: rest a while, walk straight to a random spot of its rectangle
// (centred where it first stood) at a constant speed, rest again, forever.
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>

namespace shelter {
class AnimationClip;
class AnimationPlayer;
}  // namespace shelter

namespace shelter::game {

class AnimalMovement : public Component {
 public:
  // Editor-set.
  glm::vec2 MovementZone{1.f, 1.f};
  float MovementSpeed = 1.f;
  glm::vec2 PositionChangeFrequency{2.f, 4.f};
  std::shared_ptr<const AnimationClip> idleAnim;
  std::shared_ptr<const AnimationClip> movementAnim;
  AnimationPlayer* animationPlayer = nullptr;

  void Start() override;
  void Update() override;
  void OnDisable() override;

  bool IsWalking() const { return movementTween.IsActive(); }
  const glm::vec3& StartPosition() const { return startPos; }

 private:
  void Rest();
  void Walk();
  void Play(const std::shared_ptr<const AnimationClip>& clip);

  glm::vec3 startPos{0.f};
  float nextPositionChangeTime = 0.f;
  Tween movementTween;
};

}  // namespace shelter::game
