/*
 * Finds each part by searching the hierarchy for a component of its type, and binds all three
 * eagerly rather than at the first request.
 */
#include "game/root/HeroInstaller.h"

#include "engine/physics/Rigidbody.h"
#include "game/hero/CharacterAnimationController.h"
#include "game/hero/MovementMechanic.h"

namespace shelter::game {

void HeroInstaller::InstallBindings(Container& container) {
  container.Bind<MovementMechanic>().FromComponentInHierarchy().Eager();
  container.Bind<Rigidbody>().FromComponentInHierarchy().Eager();
  container.Bind<CharacterAnimationController>().FromComponentInHierarchy().Eager();
}

}  // namespace shelter::game
