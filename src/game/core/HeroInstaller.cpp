#include "game/core/HeroInstaller.h"

#include "engine/physics/Rigidbody.h"

namespace shelter::game {

void HeroInstaller::InstallBindings(Container& container) {
  // Movement and animation controllers are bound before the body as they arrive.
  container.Bind<Rigidbody>().FromComponentInHierarchy().Eager();
}

}  // namespace shelter::game
