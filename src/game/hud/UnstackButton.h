#pragma once
// A way out for a hero stuck behind scenery: a button that puts the hero at a fixed place.
#include "engine/audio/SoundEffect.h"
#include "engine/core/Component.h"

#include <glm/vec3.hpp>

namespace shelter::game {

class Hero;

class UnstackButton final : public Component {
 public:
  // Editor-set.
  glm::vec3 playerTeleportPosition{0.f};
  audio::SoundEffect clickSound;

  void Inject(Injector& in) override;

  // The button's click handler: no transition, the hero is simply there.
  void Teleport();

 private:
  Hero* playerHero = nullptr;
};

}  // namespace shelter::game
