#include "game/levels/GameLevel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/physics/BoxCollider.h"
#include "game/junk/Junk.h"
#include "game/persistence/SaveHolder.h"
#include "game/utilities/IgnoreGlobalSearch.h"

#include <limits>

namespace shelter::game {

void GameLevel::Inject(Injector& injector) { injector.Optional(saveHolder); }

void GameLevel::Start() {
  // Subscribed whether or not each item is already done: a restored level still recounts
  // on every later hit, like a fresh one.
  for (Junk* junk : junks)
    if (junk) junk->DamageRecived.Add(this, &GameLevel::UpdateProgress);
  // Building places join the count once their component lands; until then only junk counts.
  UpdateProgress();
}

int GameLevel::DoneCount() const {
  int done = 0;
  for (const Junk* junk : junks)
    if (junk && junk->IsCleared()) ++done;
  return done;
}

bool GameLevel::IsComplete() const {
  return DoneCount() == static_cast<int>(junks.size());
}

void GameLevel::UpdateProgress() {
  const std::size_t total = junks.size();
  // An empty level is complete: step 4 below sets 1 without dividing by zero.
  if (total > 0) progress = static_cast<float>(DoneCount()) / static_cast<float>(total);
  OnProgressChanged.Invoke();
  if (!IsComplete()) return;
  progress = 1.f;
  OnComplete.Invoke();
  // The finish report joins with the analytics helper; a level restored complete within
  // the first second stays silent either way.
}

void GameLevel::Finish() {
  // The largest finite float clears any junk, whatever its health.
  for (Junk* junk : junks)
    if (junk) junk->Damage(std::numeric_limits<float>::max());
  if (saveHolder) saveHolder->ForceSave();
}

void GameLevel::FillByDistance() {
  if (!levelBounds) {
    Log::Errorf("GameLevel \"{}\" has no levelBounds to fill from", gameObject().path());
    return;
  }
  const Bounds box = levelBounds->bounds();
  std::vector<Junk*> found;
  scene().FindObjectsOfType(found);
  junks.clear();
  for (Junk* junk : found) {
    if (!box.Contains(junk->transform().position())) continue;
    if (junk->GetComponent<IgnoreGlobalSearch>()) continue;
    junks.push_back(junk);
  }
  JunkCount = static_cast<int>(junks.size());
  BuildingsCount = static_cast<int>(buildings.size());
  totalHealth = 0.f;
  totalReward = 0.f;
  for (const Junk* junk : junks) {
    totalHealth += junk->MaxHP();
    totalReward += static_cast<float>(junk->Reward());
  }
}

}  // namespace shelter::game
