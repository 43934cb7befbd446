/*
 * Identifies the hero's tools by fixed 32-bit numbers, 0 to 6.
 */
#pragma once
#include <cstdint>

namespace shelter::game {

enum class HeroToolTypeId : std::int32_t {
  Hand = 0,
  Axe = 1,
  Scythe = 2,
  Spade = 3,
  Chainsaw = 4,
  Pickaxe = 5,
  Saw = 6,
};

}  // namespace shelter::game
