#pragma once
// Seeded random numbers. The mapping from raw bits to values is our own, so a seed gives
// the same numbers on every standard library.
#include <glm/vec3.hpp>

#include <cstdint>
#include <random>
#include <string>

namespace shelter {

class Random {
 public:
  explicit Random(std::uint32_t seed = 1) : engine_(seed) {}
  void Seed(std::uint32_t seed) { engine_.seed(seed); }
  void Seed(std::seed_seq& seed) { engine_.seed(seed); }

  std::uint32_t NextU32() { return static_cast<std::uint32_t>(engine_()); }
  // [0, 1)
  float Value01() { return static_cast<float>(NextU32() >> 8) * (1.0f / 16777216.0f); }
  // Inclusive float range [min, max].
  float Range(float min, float max) { return min + (max - min) * (static_cast<float>(NextU32() >> 8) / 16777215.0f); }
  // Integer range [min, max) like the engine the game was designed for; min when empty.
  int Range(int min, int max);
  glm::vec3 InsideUnitSphere();
  glm::vec3 OnUnitSphere();
  // A random RFC 4122 (version 4) GUID as lower-case 8-4-4-4-12 text, drawn from this
  // generator: a seeded one gives the same guids on every run, so replays stay the same.
  std::string GuidText();

  static Random& Global();

 private:
  std::mt19937 engine_;
};

bool IsGuidText(const std::string& text);

}  // namespace shelter
