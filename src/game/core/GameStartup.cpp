/*
 * Sets up process-wide helpers in a fixed order, two of them created on the given scene.
 */
#include "game/core/GameStartup.h"

#include "game/core/Ticker.h"
#include "game/services/PlaytimeCalculator.h"
#include "game/utilities/CustomMathUtilities.h"

namespace shelter::game {

void OnProcessStart(Scene& scene) {
  Ticker::Create(scene);
  CustomMathUtilities::Build();
  PlaytimeCalculator::Create(scene);
}

}  // namespace shelter::game
