#pragma once
// Where a world control goes once it is placed over its object: the smallest move that
// keeps it whole inside the screen's safe area and clear of rectangles it must not cover
// (the HUD's own, controls placed before it). Pure geometry in screen pixels.
#include "engine/ui/Rect.h"

#include <glm/vec2.hpp>

#include <span>

namespace shelter::game {

struct ScreenFit {
  // The shift to add to `box`: none when it already fits. A box larger than `area` is
  // centred on it along that axis. When no move clears every rectangle, the move that
  // stays inside `area` with the least covered is taken. Costs O(n^2) box tests for n
  // rectangles to avoid, and allocates nothing.
  static glm::vec2 Shift(const Rect& box, const Rect& area, std::span<const Rect> avoid);
  static bool Overlap(const Rect& a, const Rect& b);
  // The shift that puts `box` inside `area`.
  static glm::vec2 Inside(const Rect& box, const Rect& area);
};

}  // namespace shelter::game
