/*
 * Hands out particle effects from a pool kept per template and creates that pool on the first Pop.
 * Pools are keyed by the template's address, and each pool's factory keeps a reference to the
 * template, so a Prefab has to stay alive and in place as long as its pool.
 */
#include "game/core/ParticlesProvider.h"

#include "engine/core/Scene.h"
#include "engine/particles/ParticleEffect.h"

namespace shelter::game {

ParticleEffect* ParticlesProvider::CreateCopy(const Prefab& prefab) {
  GameObject& copy = scene().Instantiate(prefab, &gameObject());
  auto* effect = copy.GetComponent<ParticleEffect>();
  copy.SetActive(false);
  if (!effect) Log::Errorf("Template {} has no particle effect", prefab.name());
  return effect;
}

ParticleEffect* ParticlesProvider::Pop(const Prefab& prefab) {
  auto it = particlesPools.find(&prefab);
  if (it == particlesPools.end()) {
    auto pool = std::make_unique<PoolBase<ParticleEffect*>>(kInitialPoolSize, [this, &prefab] { return CreateCopy(prefab); });
    it = particlesPools.emplace(&prefab, std::move(pool)).first;
  }
  return it->second->Pop();
}

void ParticlesProvider::Push(const Prefab& prefab, ParticleEffect* instance) {
  particlesPools.at(&prefab)->Push(instance);
}

}  // namespace shelter::game
