#pragma once
#include "engine/core/Component.h"

namespace shelter::game {

// Marks a character: plants shake when a rigid body carrying one (on itself or a child)
// walks into them.
class CharacterMarker final : public Component {};

}  // namespace shelter::game
