/*
 * On trigger entry, hands the entered level to the bar and then starts its music.
 */
#include "game/levels/LevelProgressbarSetter.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/levels/GameLevel.h"
#include "game/levels/LevelProgressbar.h"

namespace shelter::game {

void LevelProgressbarSetter::OnTriggerEnter(Collider& other) {
  // Only the collider's own object is asked, so the level component must sit beside its collider.
  GameLevel* level = other.gameObject().GetComponent<GameLevel>();
  if (!level) return;
  if (target) target->SetLevel(level);
  // A level without music keeps the music that plays.
  if (level->music) audio::AudioSystem::Of(scene()).PlayMusic(level->music, level->musicFadeDuration);
}

}  // namespace shelter::game
