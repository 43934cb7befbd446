#pragma once
// Binds the parts of the hero's own hierarchy in the hero's sub-container, so the hero's
// components receive their own rigid body, movement and animation.
#include "engine/di/Context.h"

namespace shelter::game {

class HeroInstaller final : public MonoInstaller {
 public:
  void InstallBindings(Container& container) override;
};

}  // namespace shelter::game
