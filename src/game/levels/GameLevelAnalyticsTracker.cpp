/*
 * Ties one bridge's `Built` event to an analytics report and then a forced save; the subscription
 * lasts from Start to OnDestroy.
 */
#include "game/levels/GameLevelAnalyticsTracker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "game/buildings/Building.h"
#include "game/persistence/SaveHolder.h"
#include "game/services/AnalyticsEventsHelper.h"

namespace shelter::game {

void GameLevelAnalyticsTracker::Inject(Injector& in) { in.Optional(saveHolder); }

void GameLevelAnalyticsTracker::Start() {
  if (!levelBridge) {
    Log::Errorf("GameLevelAnalyticsTracker \"{}\" has no levelBridge; level {} is never reported", gameObject().path(),
                levelIndex);
    return;
  }
  levelBridge->Built.Add(this, &GameLevelAnalyticsTracker::OnBridgeBuilt);
  subscribed = true;
}

void GameLevelAnalyticsTracker::OnDestroy() {
  // `subscribed` stays false when Start gave up for want of a bridge, so Remove runs only after a
  // matching Add.
  if (subscribed && levelBridge) levelBridge->Built.Remove(this, &GameLevelAnalyticsTracker::OnBridgeBuilt);
  subscribed = false;
}

void GameLevelAnalyticsTracker::OnBridgeBuilt() {
  AnalyticsEventsHelper::LogLevelStart(levelIndex);
  Log::Infof("{}{}", kStartedLine, levelIndex);
  // The report has already gone out here, so a missing SaveHolder costs only the immediate save.
  if (!saveHolder) {
    Log::Errorf("GameLevelAnalyticsTracker \"{}\" has no SaveHolder; the start of level {} is not saved at once",
                gameObject().path(), levelIndex);
    return;
  }
  saveHolder->ForceSave();
}

}  // namespace shelter::game
