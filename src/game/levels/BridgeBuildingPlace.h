#pragma once
// A level's bridge: shows the open bridge once its level is complete, the locked one
// while it is not.
#include "engine/core/Component.h"

namespace shelter {
class GameObject;
}

namespace shelter::game {

class GameLevel;

class BridgeBuildingPlace : public Component {
 public:
  // Editor-set.
  GameObject* bridgeBuildingPoint = nullptr;
  GameObject* bridgeLockedBuildingPoint = nullptr;

  void Start() override;
  void OnDestroy() override;

  GameLevel* ParentLevel() const { return parentLevel; }

 private:
  void Refresh();

  GameLevel* parentLevel = nullptr;
};

}  // namespace shelter::game
