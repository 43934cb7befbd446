/*
 * Serves copies from a pool per template address, created on the first Pop; the factory captures
 * the prefab by reference, so the template must outlive its pool.
 */
#include "game/core/PrefabsPooler.h"

#include "engine/core/Scene.h"

namespace shelter::game {

GameObject* PrefabsPooler::Pop(const Prefab& prefab) {
  auto it = prefabsPool.find(&prefab);
  if (it == prefabsPool.end()) {
    auto create = [this, &prefab]() -> GameObject* {
      GameObject& copy = scene().Instantiate(prefab, &gameObject());
      copy.SetActive(false);
      return &copy;
    };
    it = prefabsPool.emplace(&prefab, std::make_unique<PoolBase<GameObject*>>(kInitialPoolSize, create)).first;
  }
  return it->second->Pop();
}

void PrefabsPooler::Push(const Prefab& prefab, GameObject* instance) { prefabsPool.at(&prefab)->Push(instance); }

}  // namespace shelter::game
