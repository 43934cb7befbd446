#include "game/root/GameStartup.h"

#include "engine/core/Log.h"
#include "game/core/Ticker.h"
#include "game/levels/BalanceReader.h"
#include "game/services/PlaytimeCalculator.h"
#include "game/utilities/CustomMathUtilities.h"

#include <stdexcept>

namespace shelter::game {

void OnProcessStart(Scene& scene) {
  Ticker::Create(scene);
  try {
    BalanceReader::Load();
  } catch (const std::invalid_argument& e) {
    // A broken table is the designers' to mend; the game runs on without the rest of it.
    Log::Exception(e);
  }
  CustomMathUtilities::Build();
  PlaytimeCalculator::Create(scene);
}

}  // namespace shelter::game
