#include "game/hud/UnstackButton.h"

#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "game/hero/Hero.h"

namespace shelter::game {

void UnstackButton::Inject(Injector& in) { in.Optional(playerHero); }

void UnstackButton::Teleport() {
  if (playerHero) playerHero->transform().SetPosition(playerTeleportPosition);
}

}  // namespace shelter::game
