#pragma once
// Moves every enabled particle effect once a frame, after Update and after the systems
// that move objects (tweens, animation), so particles start where their emitter ended up.
#include "engine/core/Scene.h"

#include <span>
#include <vector>

namespace shelter {

class ParticleEffect;

class ParticlesSystem final : public SceneSystem {
 public:
  using SceneSystem::SceneSystem;

  int Order() const override { return 100; }
  void AfterUpdate() override;

  // Enabled effects on active objects, in the order they were enabled.
  std::span<ParticleEffect* const> effects() const { return effects_; }
  int liveParticleCount() const;

 private:
  friend class ParticleEffect;
  void Add(ParticleEffect& effect);
  void Remove(ParticleEffect& effect);

  std::vector<ParticleEffect*> effects_;
};

}  // namespace shelter
