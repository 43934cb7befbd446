#pragma once
#include "engine/core/Component.h"

namespace shelter::game {

// Keeps an object out of a level's automatic search for its junk and building places.
class IgnoreGlobalSearch final : public Component {};

}  // namespace shelter::game
