#pragma once
#include "engine/core/Prefab.h"

namespace shelter::game {

// One level of one tool: the model shown in the hero's hand and the damage it deals.
struct HeroToolInfo {
  // May be null: the holder then shows the model of the nearest lower level that has one.
  const Prefab* viewPrefab = nullptr;
  float DPS = 0.f;
};

}  // namespace shelter::game
