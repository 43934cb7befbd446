/*
 * Draws integers, sphere points and GUID text from one seeded engine, so a call that draws numbers
 * shifts the results of those after it.
 */
#include "engine/core/Random.h"

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>
#include <glm/geometric.hpp>

namespace shelter {

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Widening to 64 bits first keeps the difference from overflowing: from -2000000000 to
  // 2000000000 the span is 4000000000, too large for an int.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  const std::uint64_t wide = (static_cast<std::uint64_t>(NextU32()) << 32) | NextU32();
  return static_cast<int>(min + static_cast<std::int64_t>(wide % span));
}

// Rejection sampling: points in the corners of the cube are redrawn, so the number of draws varies
// from call to call.
glm::vec3 Random::InsideUnitSphere() {
  for (;;) {
    glm::vec3 p(Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f));
    if (glm::dot(p, p) <= 1.f) return p;
  }
}

glm::vec3 Random::OnUnitSphere() {
  for (;;) {
    glm::vec3 p = InsideUnitSphere();
    const float len2 = glm::dot(p, p);
    // Points within 0.001 of the centre are redrawn, because they are too short to normalise well.
    if (len2 > 1e-6f) return p / std::sqrt(len2);
  }
}

std::string Random::GuidText() {
  // Boost's own distribution turns the engine's bits into bytes, so a seed gives the same
  // guids on every standard library.
  boost::uuids::basic_random_generator<std::mt19937> make(&engine_);
  return boost::uuids::to_string(make());
}

Random& Random::Global() {
  static Random random(1);
  return random;
}

// Upper-case hex digits fail, and the version digit is not checked.
bool IsGuidText(const std::string& text) {
  if (text.size() != 36) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (i == 8 || i == 13 || i == 18 || i == 23) {
      if (c != '-') return false;
    } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
      return false;
    }
  }
  return true;
}

}  // namespace shelter
