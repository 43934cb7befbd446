#pragma once
// One pool of particle effects per effect template. Copies live under the provider's own
// object; a fresh copy comes out inactive, a reused one as it was pushed.
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "game/core/PoolBase.h"

#include <memory>
#include <unordered_map>

namespace shelter {
class ParticleEffect;
}

namespace shelter::game {

class ParticlesProvider final : public Component {
 public:
  static constexpr int kInitialPoolSize = 2;

  ParticleEffect* Pop(const Prefab& prefab);
  // Gives an effect back unchanged: callers deactivate it first where it must disappear.
  // A template that was never popped has no pool: that is a usage error (std::out_of_range).
  void Push(const Prefab& prefab, ParticleEffect* instance);

  std::size_t PoolCount() const { return particlesPools.size(); }

 private:
  ParticleEffect* CreateCopy(const Prefab& prefab);

  std::unordered_map<const Prefab*, std::unique_ptr<PoolBase<ParticleEffect*>>> particlesPools;
};

}  // namespace shelter::game
