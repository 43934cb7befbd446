#include "game/levels/LevelProgressbarSetter.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/levels/GameLevel.h"
#include "game/levels/LevelProgressbar.h"

namespace shelter::game {

void LevelProgressbarSetter::OnTriggerEnter(Collider& other) {
  GameLevel* level = other.gameObject().GetComponent<GameLevel>();
  if (level && target) target->SetLevel(level);
}

}  // namespace shelter::game
