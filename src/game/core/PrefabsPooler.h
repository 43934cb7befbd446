#pragma once
// One pool of scene objects per template; copies live under the pooler's own object and
// come out inactive when fresh, unchanged when reused.
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "game/core/PoolBase.h"

#include <memory>
#include <unordered_map>

namespace shelter::game {

class PrefabsPooler final : public Component {
 public:
  static constexpr int kInitialPoolSize = 2;

  GameObject* Pop(const Prefab& prefab);
  // A template that was never popped has no pool: that is a usage error (std::out_of_range).
  void Push(const Prefab& prefab, GameObject* instance);

 private:
  std::unordered_map<const Prefab*, std::unique_ptr<PoolBase<GameObject*>>> prefabsPool;
};

}  // namespace shelter::game
