#pragma once
// Where the executable finds its bundled assets and the player's data folder.
#include <string>

namespace shelter::app {

// The assets folder: next to the executable (or one level up, or in ../share/shelter),
// else the source tree's. Empty when none is found.
std::string AssetsDir();
// The bundled shelter scene.
std::string DefaultScenePath();
// SDL's per-user folder for the game; empty when the platform has none.
std::string DefaultDataDir();

}  // namespace shelter::app
