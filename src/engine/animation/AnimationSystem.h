#pragma once
// Drives every enabled AnimationPlayer once per frame, after Update and routines, so the
// pose a frame shows is the one game code asked for in that frame's Update.
#include "engine/core/Scene.h"

#include <vector>

namespace shelter {

class AnimationPlayer;

class AnimationSystem final : public SceneSystem {
 public:
  static constexpr int kOrder = 200;  // after tweens: a clip wins over a tween on the same channel

  explicit AnimationSystem(Scene& scene);
  int Order() const override { return kOrder; }
  void AfterUpdate() override;

  void Add(AnimationPlayer& player);
  void Remove(AnimationPlayer& player);
  std::size_t playerCount() const;

 private:
  std::vector<AnimationPlayer*> players_;
  bool iterating_ = false;
  bool hasGaps_ = false;
};

}  // namespace shelter
