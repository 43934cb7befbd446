#pragma once
// The game state as JSON, written at the end of a headless run and by the input script's
// `dump` line; scenario tests assert on it. Each subsystem sets its own section; the
// sections keep a fixed order and numbers are rounded, so two equal runs give equal bytes.
//
//   dump.Set("junk", [](Scene& scene) {
//     auto list = nlohmann::ordered_json::array();
//     ... one object per junk, in hierarchy order ...
//     return list;
//   });
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace shelter {

class Scene;

class StateDump {
 public:
  using Json = nlohmann::ordered_json;
  using Section = std::function<Json(Scene&)>;

  // Declares time and frame; the game declares the rest, in its order.
  StateDump();

  // Replaces a section's writer, or appends a new section.
  void Set(std::string_view name, Section writer);
  bool Has(std::string_view name) const;

  Json Write(Scene& scene) const;
  // Only the named sections, in the dump's order (a reader that needs a few, often).
  Json Write(Scene& scene, const std::vector<std::string_view>& only) const;
  // Indented text ending in a newline, as the dump files hold it.
  std::string Text(Scene& scene) const;

  // Numbers as the dump writes them: 4 decimals, no negative zero.
  static double Number(double value);
  static Json Vector(const glm::vec3& v);
  static Json Vector(const glm::vec2& v);

 private:
  std::vector<std::pair<std::string, Section>> sections_;
};

}  // namespace shelter
