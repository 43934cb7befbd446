#pragma once
// The UI's sprite sheet: vector icons read from "assets/ui/sprites.json", one per index,
// so resource icons inline in rich text (<sprite=N>, N the resource type) and sprite
// images read as what they are, crisp at any size. The sheet's names go into the scene's
// SpriteSheet so labels and images check their sprites against what can be drawn.
//
// A sprite is a list of shapes in a unit box (x right, y down), drawn in order:
//   { "name": "coin", "shapes": [
//       { "kind": "circle", "center": [0.5, 0.5], "radius": 0.45, "fill": "#f2c230",
//         "stroke": "#8a5a00", "width": 0.06 },
//       { "kind": "polygon", "points": [[0.3, 0.2], [0.7, 0.2], [0.5, 0.8]], "fill": "#ffffff80" },
//       { "kind": "ellipse", "center": [0.5, 0.5], "radii": [0.4, 0.2], "fill": "#..." },
//       { "kind": "rect", "min": [0.1, 0.1], "max": [0.9, 0.9], "rounding": 0.1, "fill": "#..." },
//       { "kind": "line", "points": [[0.1, 0.1], [0.9, 0.9]], "stroke": "#...", "width": 0.05 } ] }
// Polygons must be convex (split a concave outline into convex parts).
#include "engine/core/Color.h"

#include <imgui.h>

#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace shelter::app {

class SpriteArt {
 public:
  enum class Kind { Circle, Ellipse, Polygon, Rect, Line };
  struct Shape {
    Kind kind = Kind::Circle;
    std::vector<glm::vec2> points;  // circle/ellipse: centre; rect: min, max
    glm::vec2 radii{0.f};
    float rounding = 0.f;
    Color fill{0.f, 0.f, 0.f, 0.f};
    Color stroke{0.f, 0.f, 0.f, 0.f};
    float width = 0.f;
  };
  struct Sprite {
    std::string name;
    std::vector<Shape> shapes;
  };

  // Replaces the sheet with the file's; false (and an empty sheet) with the reason in
  // `error` when the file cannot be read.
  bool Load(const std::string& path, std::string& error);
  bool LoadText(const std::string& text, std::string& error);

  int count() const { return static_cast<int>(sprites_.size()); }
  std::vector<std::string> Names() const;
  const Sprite* Find(int index) const;

  // Draws sprite `index` into the square or rectangle [min, max] (ImGui space); false
  // when the sheet has no such sprite.
  bool Draw(ImDrawList& list, ImVec2 min, ImVec2 max, int index, float alpha) const;

 private:
  std::vector<Sprite> sprites_;
  mutable std::vector<ImVec2> scratch_;
};

}  // namespace shelter::app
