#include "game/core/JunkInstaller.h"

namespace shelter::game {

void JunkInstaller::InstallBindings(Container& container) {
  // Junk, its interactive parts and its interactions are bound here as they arrive.
  (void)container;
}

}  // namespace shelter::game
