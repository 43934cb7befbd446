#pragma once
// Reports a level's start when the bridge that opens it is built, and saves at once. The
// bridge raises `Built` only when the player buys it, never when it comes back built from
// the save file, so each level's start is reported once.
#include "engine/core/Component.h"

namespace shelter::game {

class Building;
class SaveHolder;

class GameLevelAnalyticsTracker final : public Component {
 public:
  static constexpr const char* kStartedLine = "Level started: ";

  // Editor-set.
  int levelIndex = 0;
  Building* levelBridge = nullptr;

  void Inject(Injector& in) override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnBridgeBuilt();

  SaveHolder* saveHolder = nullptr;
  bool subscribed = false;
};

}  // namespace shelter::game
