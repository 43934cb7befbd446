#pragma once
// Plays a building's arrival when it is built: it shakes and grows from nothing in three
// bouncing steps (a third, two thirds, whole) over three seconds, each with its bounce
// sound, then a particle burst.
// Buildings raised while the scene starts (restored or standing by default) stay silent:
// nothing plays until the game clock is past the first second.
#include "engine/audio/SoundEffect.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <glm/vec3.hpp>

namespace shelter {
class Prefab;
}

namespace shelter::game {

class Building;
class ParticlesProvider;

class BuildingEffect final : public Component {
 public:
  static constexpr float kSilentUntil = 1.f;
  static constexpr float kGrowDuration = 3.f;
  static constexpr float kStepDuration = 0.25f;
  static constexpr float kShakeStrength = 2.f;
  static constexpr int kShakeVibrato = 60;
  static constexpr float kShakeRandomness = 90.f;

  // Editor-set.
  const Prefab* effect = nullptr;
  glm::vec3 effectOffset{0.f, 1.f, 0.f};
  glm::vec3 effectScale{1.f};
  Building* target = nullptr;
  bool Animate = true;
  // Played at the building as each growing step starts.
  audio::SoundEffect bounceSound;

  void Inject(Injector& in) override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnBuilt();
  // Hosted by the particle provider, so it outlives this component's object.
  // The burst's place is read when the burst starts; `position` stands in once this
  // component is gone.
  static Routine Play(ParticlesProvider* provider, WeakRef<BuildingEffect> self, WeakRef<Building> building,
                      bool animate, const Prefab* effect, glm::vec3 offset, glm::vec3 position, glm::vec3 scale,
                      audio::SoundEffect bounce);

  ParticlesProvider* effectProvider = nullptr;
  bool subscribed = false;
};

}  // namespace shelter::game
