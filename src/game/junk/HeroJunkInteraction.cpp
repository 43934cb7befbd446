#include "game/junk/HeroJunkInteraction.h"

namespace shelter::game {

void HeroJunkInteraction::StarInteraction(Hero& /*hero*/, Junk& /*junk*/) { InteractionStarted.Invoke(); }

void HeroJunkInteraction::BreakInteraction() { InteractionStoped.Invoke(); }

}  // namespace shelter::game
