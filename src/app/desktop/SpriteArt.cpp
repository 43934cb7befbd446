/*
 * Parses a JSON sheet of vector icons into shape lists and paints one of them, by index, into an
 * ImGui draw list. Loading runs text through the JSON parser and the Read helpers, which throw on
 * bad input; LoadText turns the exception into an error string. Shapes stay in unit-box
 * coordinates until Draw scales them to the area in pixels, so one sheet serves icons of different
 * sizes. Draw reuses a mutable scratch buffer, so although const it must not run on two threads
 * for the same object.
 */
#include "app/desktop/SpriteArt.h"

#include "engine/platform/FileStore.h"
#include "engine/ui/RichText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>
#include <stdexcept>

namespace shelter::app {
namespace {

using nlohmann::json;

// Accepts exactly two numbers; `what` names the field in the error that LoadText passes on.
glm::vec2 ReadPoint(const json& v, const char* what) {
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
    throw std::runtime_error(std::string(what) + ": expected [x, y]");
  return {v[0].get<float>(), v[1].get<float>()};
}

// A missing key is not an error: it gives alpha 0, which Draw takes as no fill or no stroke. A key
// that is present must parse, or the load fails.
Color ReadColor(const json& shape, const char* key) {
  if (!shape.contains(key)) return Color(0.f, 0.f, 0.f, 0.f);
  Color c;
  if (!shape[key].is_string() || !RichText::ParseColor(shape[key].get<std::string>(), c))
    throw std::runtime_error(std::string(key) + ": expected a colour like \"#rrggbb\"");
  return c;
}

SpriteArt::Shape ReadShape(const json& s) {
  static const std::pair<const char*, SpriteArt::Kind> kKinds[] = {
      {"circle", SpriteArt::Kind::Circle}, {"ellipse", SpriteArt::Kind::Ellipse}, {"polygon", SpriteArt::Kind::Polygon},
      {"rect", SpriteArt::Kind::Rect},     {"line", SpriteArt::Kind::Line}};
  SpriteArt::Shape shape;
  // A missing kind becomes an empty string, matches nothing in the table and is refused below like
  // an unknown one.
  const std::string kind = s.value("kind", "");
  const auto* found = std::find_if(std::begin(kKinds), std::end(kKinds), [&](const auto& k) { return kind == k.first; });
  if (found == std::end(kKinds)) throw std::runtime_error("kind \"" + kind + "\": expected circle, ellipse, polygon, rect or line");
  shape.kind = found->second;
  shape.fill = ReadColor(s, "fill");
  shape.stroke = ReadColor(s, "stroke");
  shape.width = s.value("width", 0.f);
  shape.rounding = s.value("rounding", 0.f);
  switch (shape.kind) {
    case SpriteArt::Kind::Circle: {
      shape.points = {ReadPoint(s.at("center"), "center")};
      // Equal radii make a circle a special ellipse, so Draw handles both with the same code.
      const float r = s.at("radius").get<float>();
      shape.radii = {r, r};
      break;
    }
    case SpriteArt::Kind::Ellipse:
      shape.points = {ReadPoint(s.at("center"), "center")};
      shape.radii = ReadPoint(s.at("radii"), "radii");
      break;
    case SpriteArt::Kind::Rect: shape.points = {ReadPoint(s.at("min"), "min"), ReadPoint(s.at("max"), "max")}; break;
    case SpriteArt::Kind::Polygon:
    case SpriteArt::Kind::Line:
      for (const json& p : s.at("points")) shape.points.push_back(ReadPoint(p, "points"));
      if (shape.points.size() < 2) throw std::runtime_error("points: expected at least two");
      break;
  }
  return shape;
}

// The shape's own alpha is multiplied by the caller's fade: 0.5 in the sheet drawn at 0.5 gives
// 0.25.
ImU32 ToImColor(const Color& c, float alpha) {
  return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, std::clamp(c.a * alpha, 0.f, 1.f)));
}

bool Visible(const Color& c) { return c.a > 0.f; }

}  // namespace

bool SpriteArt::Load(const std::string& path, std::string& error) {
  std::string text;
  try {
    text = FileStore::ReadText(path);
  } catch (const FileError&) {
    sprites_.clear();
    error = path + ": cannot read the sprite sheet";
    return false;
  }
  // LoadText has already put the sprite's index in the message; the path goes in front of it.
  if (LoadText(text, error)) return true;
  error = path + ": " + error;
  return false;
}

// The old sheet is dropped first and the new one is built in a local, so a failure at any sprite
// leaves the sheet empty, not half filled.
bool SpriteArt::LoadText(const std::string& text, std::string& error) {
  sprites_.clear();
  std::vector<Sprite> sprites;
  std::size_t at = 0;
  try {
    const json doc = json::parse(text);
    for (const json& s : doc.at("sprites")) {
      Sprite sprite;
      sprite.name = s.at("name").get<std::string>();
      for (const json& shape : s.at("shapes")) sprite.shapes.push_back(ReadShape(shape));
      sprites.push_back(std::move(sprite));
      // Counted only after a sprite is complete, so in the handler it is the index of the one that
      // failed: an error in the third reports sprite 2.
      ++at;
    }
  } catch (const std::exception& e) {
    error = "sprite " + std::to_string(at) + ": " + e.what();
    return false;
  }
  sprites_ = std::move(sprites);
  return true;
}

std::vector<std::string> SpriteArt::Names() const {
  std::vector<std::string> names;
  for (const Sprite& s : sprites_) names.push_back(s.name);
  return names;
}

// The pointer goes into the sheet's own vector and is dead after the next load. Negative and too
// large indices give null.
const SpriteArt::Sprite* SpriteArt::Find(int index) const {
  return index >= 0 && index < count() ? &sprites_[static_cast<std::size_t>(index)] : nullptr;
}

bool SpriteArt::Draw(ImDrawList& list, ImVec2 min, ImVec2 max, int index, float alpha) const {
  const Sprite* sprite = Find(index);
  if (!sprite) return false;
  // Icons keep their aspect: the largest centred square of the area.
  const float side = std::min(max.x - min.x, max.y - min.y);
  // Half of the spare length goes on each side: a 100 by 60 area has side 60, and the icon starts
  // 20 to the right of min.x.
  const ImVec2 origin(min.x + (max.x - min.x - side) * 0.5f, min.y + (max.y - min.y - side) * 0.5f);
  auto at = [&](glm::vec2 p) { return ImVec2(origin.x + p.x * side, origin.y + p.y * side); };
  for (const Shape& s : sprite->shapes) {
    const ImU32 fill = ToImColor(s.fill, alpha);
    const ImU32 stroke = ToImColor(s.stroke, alpha);
    // Stroke widths are fractions of the side, never thinner than one pixel: at side 60, 0.06
    // gives 3.6 and 0.01 gives 1, not 0.6.
    const float width = std::max(1.f, s.width * side);
    switch (s.kind) {
      case Kind::Circle:
      case Kind::Ellipse: {
        const int segments = 32;
        scratch_.clear();
        // Stops before the full turn, since the closed flag joins the last point to the first.
        // With y down the points run clockwise, the winding ImGui's anti-aliased fill expects.
        for (int i = 0; i < segments; ++i) {
          const float a = 2.f * std::numbers::pi_v<float> * static_cast<float>(i) / segments;
          scratch_.push_back(at(s.points[0] + glm::vec2(std::cos(a) * s.radii.x, std::sin(a) * s.radii.y)));
        }
        // Fill goes before stroke so that the outline lies on top.
        if (Visible(s.fill)) list.AddConvexPolyFilled(scratch_.data(), segments, fill);
        if (Visible(s.stroke)) list.AddPolyline(scratch_.data(), segments, stroke, ImDrawFlags_Closed, width);
        break;
      }
      case Kind::Rect:
        if (Visible(s.fill)) list.AddRectFilled(at(s.points[0]), at(s.points[1]), fill, s.rounding * side);
        if (Visible(s.stroke)) list.AddRect(at(s.points[0]), at(s.points[1]), stroke, s.rounding * side, 0, width);
        break;
      case Kind::Polygon:
      case Kind::Line: {
        scratch_.clear();
        for (const glm::vec2& p : s.points) scratch_.push_back(at(p));
        const int n = static_cast<int>(scratch_.size());
        // A line shares the polygon's path but stays open, and a fill given for it is ignored.
        const bool closed = s.kind == Kind::Polygon;
        if (closed && Visible(s.fill)) list.AddConvexPolyFilled(scratch_.data(), n, fill);
        if (Visible(s.stroke)) list.AddPolyline(scratch_.data(), n, stroke, closed ? ImDrawFlags_Closed : 0, width);
        break;
      }
    }
  }
  return true;
}

}  // namespace shelter::app
