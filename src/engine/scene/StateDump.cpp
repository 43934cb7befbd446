/*
 * Runs the registered section writers in the order their names were first set and gathers their
 * results into one insertion-ordered JSON object.
 */
#include "engine/scene/StateDump.h"

#include <algorithm>

#include "engine/core/Scene.h"

#include <cmath>

namespace shelter {

StateDump::StateDump() {
  Set("time", [](Scene& scene) { return Json(Number(scene.time().timeAsDouble())); });
  Set("frame", [](Scene& scene) { return Json(scene.time().frameCount()); });
}

void StateDump::Set(std::string_view name, Section writer) {
  for (auto& [n, w] : sections_) {
    if (n != name) continue;
    // Assigned in place, so a replaced section keeps its position in the dump.
    w = std::move(writer);
    return;
  }
  sections_.emplace_back(std::string(name), std::move(writer));
}

bool StateDump::Has(std::string_view name) const {
  for (const auto& [n, w] : sections_)
    if (n == name) return true;
  return false;
}

StateDump::Json StateDump::Write(Scene& scene) const {
  Json out = Json::object();
  for (const auto& [name, writer] : sections_) out[name] = writer(scene);
  return out;
}

StateDump::Json StateDump::Write(Scene& scene, const std::vector<std::string_view>& only) const {
  Json out = Json::object();
  // Walks the sections rather than `only`, so the caller's order and repeats have no effect and an
  // unknown name adds nothing.
  for (const auto& [name, writer] : sections_)
    if (std::find(only.begin(), only.end(), name) != only.end()) out[name] = writer(scene);
  return out;
}

std::string StateDump::Text(Scene& scene) const {
  // Invalid UTF-8 in a string becomes U+FFFD; the default handler would throw.
  return Write(scene).dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

double StateDump::Number(double value) {
  // JSON has no NaN or infinity; the library would write null.
  if (!std::isfinite(value)) return 0;
  const double rounded = std::round(value * 10000.0) / 10000.0;
  // -0.00004 rounds to -0.0, which compares equal to 0, so the literal drops its sign.
  return rounded == 0 ? 0.0 : rounded;
}

StateDump::Json StateDump::Vector(const glm::vec3& v) { return Json::array({Number(v.x), Number(v.y), Number(v.z)}); }
StateDump::Json StateDump::Vector(const glm::vec2& v) { return Json::array({Number(v.x), Number(v.y)}); }

}  // namespace shelter
