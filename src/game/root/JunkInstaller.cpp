/*
 * Binds one Junk through the single-component lookup, the interactive parts and hero interactions
 * through the plural one, which admits several of each, all lazily.
 */
#include "game/root/JunkInstaller.h"

#include "game/junk/HeroJunkInteraction.h"
#include "game/junk/InteractiveJunk.h"
#include "game/junk/Junk.h"

namespace shelter::game {

void JunkInstaller::InstallBindings(Container& container) {
  container.Bind<Junk>().FromComponentInHierarchy().Lazy();
  container.Bind<InteractiveJunk>().FromComponentsInHierarchy().Lazy();
  container.Bind<HeroJunkInteraction>().FromComponentsInHierarchy().Lazy();
}

}  // namespace shelter::game
