#pragma once
// Axis-aligned rectangles of the UI model and the resolved placement of one element.
// Screen points are pixels from the bottom left, y up. UI rotation is not modelled: an
// element's rectangle on the screen is always axis-aligned.
#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace shelter {

struct Rect {
  glm::vec2 min{0.f};
  glm::vec2 max{0.f};

  static Rect FromMinSize(glm::vec2 min, glm::vec2 size) { return {min, min + size}; }
  glm::vec2 size() const { return max - min; }
  glm::vec2 center() const { return (min + max) * 0.5f; }
  float width() const { return max.x - min.x; }
  float height() const { return max.y - min.y; }
  // Half-open like pixel coverage, so two touching rectangles never both own a point.
  bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  bool operator==(const Rect&) const = default;
};

// Where one element sits once its chain of parents is resolved: its size, its pivot
// (normalised), the pivot's screen point and the scale accumulated from the canvas down.
struct RectFrame {
  glm::vec2 size{0.f};
  glm::vec2 pivot{0.5f};
  glm::vec2 screenPivot{0.f};
  glm::vec2 scale{1.f};

  // The element's own rectangle, relative to its pivot (unscaled).
  Rect LocalRect() const { return Rect::FromMinSize(-pivot * size, size); }
  Rect ScreenRect() const {
    const Rect local = LocalRect();
    const glm::vec2 a = LocalToScreen(local.min);
    const glm::vec2 b = LocalToScreen(local.max);
    return {glm::min(a, b), glm::max(a, b)};
  }
  glm::vec2 LocalToScreen(glm::vec2 local) const { return screenPivot + scale * local; }
  // A zero scale collapses the element; every screen point then maps onto its pivot.
  glm::vec2 ScreenToLocal(glm::vec2 screen) const {
    const glm::vec2 d = screen - screenPivot;
    return {scale.x != 0.f ? d.x / scale.x : 0.f, scale.y != 0.f ? d.y / scale.y : 0.f};
  }
};

}  // namespace shelter
