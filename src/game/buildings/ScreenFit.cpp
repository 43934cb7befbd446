#include "game/buildings/ScreenFit.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace shelter::game {
namespace {

Rect Moved(const Rect& r, glm::vec2 d) { return {r.min + d, r.max + d}; }

float CoveredArea(const Rect& box, std::span<const Rect> avoid) {
  float sum = 0.f;
  for (const Rect& r : avoid) {
    const float w = std::min(box.max.x, r.max.x) - std::max(box.min.x, r.min.x);
    const float h = std::min(box.max.y, r.max.y) - std::max(box.min.y, r.min.y);
    if (w > 0.f && h > 0.f) sum += w * h;
  }
  return sum;
}

// The four shifts (from `from`) that put `box` just past one side of `r`.
void Sides(const Rect& box, glm::vec2 from, const Rect& r, glm::vec2 (&out)[4]) {
  const Rect b = Moved(box, from);
  out[0] = from + glm::vec2(0.f, r.min.y - b.max.y);  // below
  out[1] = from + glm::vec2(0.f, r.max.y - b.min.y);  // above
  out[2] = from + glm::vec2(r.min.x - b.max.x, 0.f);  // left
  out[3] = from + glm::vec2(r.max.x - b.min.x, 0.f);  // right
}

}  // namespace

bool ScreenFit::Overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

glm::vec2 ScreenFit::Inside(const Rect& box, const Rect& area) {
  glm::vec2 d(0.f);
  for (int i = 0; i < 2; ++i) {
    if (box.max[i] - box.min[i] > area.max[i] - area.min[i]) {
      d[i] = (area.min[i] + area.max[i]) * 0.5f - (box.min[i] + box.max[i]) * 0.5f;
    } else if (box.min[i] < area.min[i]) {
      d[i] = area.min[i] - box.min[i];
    } else if (box.max[i] > area.max[i]) {
      d[i] = area.max[i] - box.max[i];
    }
  }
  return d;
}

glm::vec2 ScreenFit::Shift(const Rect& box, const Rect& area, std::span<const Rect> avoid) {
  const glm::vec2 start = Inside(box, area);
  const auto clear = [&](glm::vec2 d) {
    const Rect b = Moved(box, d);
    for (const Rect& r : avoid)
      if (Overlap(b, r)) return false;
    return true;
  };
  if (clear(start)) return start;
  // A candidate must stay inside the area along the axes the box fits in.
  const auto inside = [&](glm::vec2 d) {
    const Rect b = Moved(box, d);
    for (int i = 0; i < 2; ++i) {
      if (box.max[i] - box.min[i] > area.max[i] - area.min[i]) continue;
      if (b.min[i] < area.min[i] - 0.01f || b.max[i] > area.max[i] + 0.01f) return false;
    }
    return true;
  };
  glm::vec2 best = start;
  float bestDistance = std::numeric_limits<float>::infinity();
  const auto consider = [&](glm::vec2 d) {
    if (!inside(d) || !clear(d)) return;
    const float distance = std::abs(d.x - start.x) + std::abs(d.y - start.y);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = d;
    }
  };
  // One move past one rectangle, then (for a box wedged between two) a second move past
  // another from there.
  for (const Rect& r : avoid) {
    glm::vec2 first[4];
    Sides(box, start, r, first);
    for (const glm::vec2 d : first) {
      consider(d);
      if (!inside(d)) continue;
      for (const Rect& q : avoid) {
        if (&q == &r) continue;
        glm::vec2 second[4];
        Sides(box, d, q, second);
        for (const glm::vec2 e : second) consider(e);
      }
    }
  }
  if (bestDistance < std::numeric_limits<float>::infinity()) return best;
  // Nothing clears them all: cover as little as possible without leaving the area.
  float leastCovered = CoveredArea(Moved(box, start), avoid);
  for (const Rect& r : avoid) {
    glm::vec2 first[4];
    Sides(box, start, r, first);
    for (const glm::vec2 d : first) {
      if (!inside(d)) continue;
      const float covered = CoveredArea(Moved(box, d), avoid);
      if (covered < leastCovered) {
        leastCovered = covered;
        best = d;
      }
    }
  }
  return best;
}

}  // namespace shelter::game
