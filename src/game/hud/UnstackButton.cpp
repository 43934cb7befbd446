/*
 * Plays the click sound at the button's own position, then moves the injected hero, if there is
 * one, straight to the configured place.
 */
#include "game/hud/UnstackButton.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "game/hero/Hero.h"

namespace shelter::game {

void UnstackButton::Inject(Injector& in) { in.Optional(playerHero); }

void UnstackButton::Teleport() {
  audio::AudioSystem::Of(scene()).PlayEffect(clickSound, transform().position());
  if (playerHero) playerHero->transform().SetPosition(playerTeleportPosition);
}

}  // namespace shelter::game
