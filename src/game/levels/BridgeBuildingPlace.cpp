/*
 * Finds the enclosing level, switches the two bridge objects by whether that level is complete,
 * and does so again whenever the level reports completion.
 */
#include "game/levels/BridgeBuildingPlace.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/levels/GameLevel.h"

namespace shelter::game {

void BridgeBuildingPlace::Start() {
  parentLevel = GetComponentInParent<GameLevel>(true);
  if (!parentLevel) {
    Log::Errorf("BridgeBuildingPlace \"{}\" is not inside a GameLevel", gameObject().path());
    return;
  }
  // A level already complete may have reported before this subscription, so its state is read once
  // here.
  Refresh();
  parentLevel->OnComplete.Add(this, &BridgeBuildingPlace::Refresh);
}

void BridgeBuildingPlace::OnDestroy() {
  if (parentLevel && !parentLevel->IsDestroyed()) parentLevel->OnComplete.Remove(this, &BridgeBuildingPlace::Refresh);
}

void BridgeBuildingPlace::Refresh() {
  const bool complete = parentLevel->IsComplete();
  if (bridgeBuildingPoint) bridgeBuildingPoint->SetActive(complete);
  if (bridgeLockedBuildingPoint) bridgeLockedBuildingPoint->SetActive(!complete);
}

}  // namespace shelter::game
