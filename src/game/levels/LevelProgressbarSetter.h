#pragma once
// Tells the progress bar which level the hero has walked into (the level whose collider
// its own collider meets) and plays that level's music. Leaving a level changes nothing.
#include "engine/core/Component.h"

namespace shelter::game {

class LevelProgressbar;

class LevelProgressbarSetter : public Component {
 public:
  // Editor-set.
  LevelProgressbar* target = nullptr;

  void OnTriggerEnter(Collider& other) override;
};

}  // namespace shelter::game
