/*
 * Shows or hides the indicator by switching its whole object, children included.
 */
#include "game/buildings/SimplePossibleActionIndicator.h"

#include "engine/core/GameObject.h"

namespace shelter::game {

void SimplePossibleActionIndicator::Show() { gameObject().SetActive(true); }

void SimplePossibleActionIndicator::Hide() { gameObject().SetActive(false); }

}  // namespace shelter::game
