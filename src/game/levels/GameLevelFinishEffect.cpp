#include "game/levels/GameLevelFinishEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "game/core/ParticlesProvider.h"
#include "game/levels/GameLevel.h"

namespace shelter::game {

void GameLevelFinishEffect::Inject(Injector& injector) { injector.Optional(particlesProvider); }

void GameLevelFinishEffect::Start() {
  gameLevel = GetComponentInParent<GameLevel>();
  if (!gameLevel) {
    Log::Errorf("GameLevelFinishEffect \"{}\" is not inside a GameLevel", gameObject().path());
    return;
  }
  // A level restored complete shows its animals at once; nothing is celebrated.
  if (gameLevel->IsComplete())
    for (GameObject* animal : animals)
      if (animal) animal->SetActive(true);
  gameLevel->OnComplete.Add(this, &GameLevelFinishEffect::OnLevelComplete);
}

void GameLevelFinishEffect::OnLevelComplete() {
  // Completion reported while the scene starts comes from the save, not from play.
  if (scene().time().time() <= 1.f) return;
  // The sequence itself lands next; until then a completed level only shows its animals.
  for (GameObject* animal : animals)
    if (animal) animal->SetActive(true);
}

}  // namespace shelter::game
