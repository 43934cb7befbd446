/*
 * Binds text names to the enum values, data members and calls of the particle effect by filling
 * the registry it is given. The two enums and the burst struct go in first, then the
 * ParticleEffect component itself. Nothing is created or simulated here.
 */
#include "engine/particles/ParticlesComponents.h"

#include "engine/particles/ParticleEffect.h"
#include "engine/scene/ComponentRegistry.h"

namespace shelter {

void RegisterParticlesComponents(ComponentRegistry& registry) {
  // The strings are independent of the C++ enumerators: renaming an enumerator leaves the text
  // form alone, while changing a string changes what a scene file has to say.
  registry.Enum<ParticleShape>("ParticleShape", {{"Point", ParticleShape::Point},
                                                 {"Sphere", ParticleShape::Sphere},
                                                 {"Cone", ParticleShape::Cone}});
  registry.Enum<SimulationSpace>("SimulationSpace",
                                 {{"Local", SimulationSpace::Local}, {"World", SimulationSpace::World}});
  registry.Struct<ParticleBurst>("ParticleBurst")
      .Field("time", &ParticleBurst::time)
      .Field("count", &ParticleBurst::count);
  // Play and Stop go through lambdas that take the effect by reference, so both have the same
  // one-argument form.
  registry.Add<ParticleEffect>()
      .Field("duration", &ParticleEffect::duration)
      .Field("looping", &ParticleEffect::looping)
      .Field("playOnAwake", &ParticleEffect::playOnAwake)
      .Field("startLifetime", &ParticleEffect::startLifetime)
      .Field("startSpeed", &ParticleEffect::startSpeed)
      .Field("startSize", &ParticleEffect::startSize)
      .Field("startColor", &ParticleEffect::startColor)
      .Field("gravityModifier", &ParticleEffect::gravityModifier)
      .Field("maxParticles", &ParticleEffect::maxParticles)
      .Field("simulationSpace", &ParticleEffect::simulationSpace)
      .Field("rateOverTime", &ParticleEffect::rateOverTime)
      .Field("bursts", &ParticleEffect::bursts)
      .Field("shape", &ParticleEffect::shape)
      .Field("shapeRadius", &ParticleEffect::shapeRadius)
      .Field("shapeAngle", &ParticleEffect::shapeAngle)
      .Method("Play", [](ParticleEffect& effect) { effect.Play(); })
      .Method("Stop", [](ParticleEffect& effect) { effect.Stop(); });
}

}  // namespace shelter
