/*
 * Simulates the registered effects with the scene's frame time and shared random source, and sums
 * their particles.
 */
#include "engine/particles/ParticlesSystem.h"

#include "engine/particles/ParticleEffect.h"

#include <algorithm>

namespace shelter {

void ParticlesSystem::AfterUpdate() {
  const float dt = scene().time().deltaTime();
  Random& random = scene().random();
  for (ParticleEffect* effect : effects_) effect->Simulate(dt, random);
}

int ParticlesSystem::liveParticleCount() const {
  int total = 0;
  for (const ParticleEffect* effect : effects_) total += effect->particleCount();
  return total;
}

void ParticlesSystem::Add(ParticleEffect& effect) {
  // An effect added twice is kept once; otherwise it would be simulated twice a frame and counted
  // double.
  if (std::find(effects_.begin(), effects_.end(), &effect) == effects_.end()) effects_.push_back(&effect);
}

void ParticlesSystem::Remove(ParticleEffect& effect) { std::erase(effects_, &effect); }

}  // namespace shelter
