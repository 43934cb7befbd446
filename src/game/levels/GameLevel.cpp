#include "game/levels/GameLevel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/physics/BoxCollider.h"
#include "game/buildings/Building.h"
#include "game/buildings/SingleBuildingPlace.h"
#include "game/junk/Junk.h"
#include "game/persistence/SaveHolder.h"
#include "game/services/AnalyticsEventsHelper.h"
#include "game/utilities/IgnoreGlobalSearch.h"

#include <limits>

namespace shelter::game {

void GameLevel::Inject(Injector& injector) { injector.Optional(saveHolder); }

void GameLevel::OnEnable() { scene().System<DebugDraw>().Add(*this); }

void GameLevel::OnDisable() {
  if (auto* draw = scene().FindSystem<DebugDraw>()) draw->Remove(*this);
}

void GameLevel::DrawGizmos(DebugDraw& draw) {
  if (levelBounds) draw.DrawWireBox(levelBounds->bounds(), Color{1.f, 0.8f, 0.2f, 1.f});
}

void GameLevel::Start() {
  // Subscribed whether or not each item is already done: a restored level still recounts
  // on every later hit, like a fresh one.
  for (Junk* junk : junks)
    if (junk) junk->DamageRecived.Add(this, &GameLevel::UpdateProgress);
  for (SingleBuildingPlace* place : buildings)
    if (place && place->Target()) place->Target()->Built.Add(this, &GameLevel::UpdateProgress);
  subscribed = true;
  UpdateProgress();
}

void GameLevel::OnDestroy() {
  if (!subscribed) return;
  for (Junk* junk : junks)
    if (junk && !junk->IsDestroyed()) junk->DamageRecived.Remove(this, &GameLevel::UpdateProgress);
  for (SingleBuildingPlace* place : buildings)
    if (place && !place->IsDestroyed() && place->Target() && !place->Target()->IsDestroyed())
      place->Target()->Built.Remove(this, &GameLevel::UpdateProgress);
}

int GameLevel::DoneCount() const {
  int done = 0;
  for (const Junk* junk : junks)
    if (junk && junk->IsCleared()) ++done;
  for (const SingleBuildingPlace* place : buildings)
    if (place && place->Target() && place->Target()->IsBuilt()) ++done;
  return done;
}

bool GameLevel::IsComplete() const { return DoneCount() == static_cast<int>(junks.size() + buildings.size()); }

void GameLevel::UpdateProgress() {
  const std::size_t total = junks.size() + buildings.size();
  // An empty level is complete: step 4 below sets 1 without dividing by zero.
  if (total > 0) progress = static_cast<float>(DoneCount()) / static_cast<float>(total);
  OnProgressChanged.Invoke();
  if (!IsComplete()) return;
  progress = 1.f;
  OnComplete.Invoke();
  // A level restored complete reports at its first update, within the first second of
  // the game: it was reported when it was really finished.
  if (scene().time().time() > 1.f) AnalyticsEventsHelper::LogLevelFinished(LevelIndex);
}

void GameLevel::Finish() {
  // A developer's shortcut for play only: in an authoring session nothing runs.
  if (!awakened()) return;
  // The largest finite float clears any junk, whatever its health.
  for (Junk* junk : junks)
    if (junk) junk->Damage(std::numeric_limits<float>::max());
  for (SingleBuildingPlace* place : buildings)
    if (place && place->Target()) place->Target()->Build();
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
  std::vector<SingleBuildingPlace*> places;
  scene().FindObjectsOfType(places);
  buildings.clear();
  for (SingleBuildingPlace* place : places) {
    if (!box.Contains(place->transform().position())) continue;
    if (place->GetComponent<IgnoreGlobalSearch>() || place->DefaultStay) continue;
    buildings.push_back(place);
  }

  JunkCount = static_cast<int>(junks.size());
  BuildingsCount = static_cast<int>(buildings.size());
  totalHealth = 0.f;
  totalReward = 0.f;
  totalBuildingPrice = 0.f;
  for (const Junk* junk : junks) {
    totalHealth += junk->MaxHP();
    totalReward += static_cast<float>(junk->Reward());
  }
  for (const SingleBuildingPlace* place : buildings)
    if (place->Target()) totalBuildingPrice += static_cast<float>(place->Target()->Price());
}

}  // namespace shelter::game
