#pragma once
// A garbage heap shrinks with the junk's health, never below 15 % of its authored scale
// before it disappears.
#include "game/junk/JunkCleaningVisual.h"

#include <glm/vec3.hpp>

namespace shelter::game {

class GarbageJunkAnimation final : public JunkCleaningVisual {
 public:
  static constexpr float kMinScale = 0.15f;

  // Editor-set.
  Transform* GarbagePivot = nullptr;

 protected:
  void Remember() override;
  void ApplyHealth(float f) override;

 private:
  glm::vec3 garbageScale{1.f};
};

}  // namespace shelter::game
