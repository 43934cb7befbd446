#pragma once
// Grass and leaves shrink with the junk's health, never below 15 % of their authored scale
// before the grass disappears.
#include "game/junk/JunkCleaningVisual.h"

#include <glm/vec3.hpp>

namespace shelter::game {

class GrassJunkAnimation final : public JunkCleaningVisual {
 public:
  static constexpr float kMinScale = 0.15f;

  // Editor-set.
  Transform* GrassPivot = nullptr;
  Transform* LeavesPivot = nullptr;

 protected:
  void Remember() override;
  void ApplyHealth(float f) override;

 private:
  glm::vec3 grassScale{1.f};
  glm::vec3 leavesScale{1.f};
};

}  // namespace shelter::game
