#include "game/core/GameStartup.h"

#include "game/core/Ticker.h"

namespace shelter::game {

void OnProcessStart(Scene& scene) { Ticker::Create(scene); }

}  // namespace shelter::game
