#pragma once
// One copy a dressing generator wants placed: the template and its pose in the generator's
// own space. The generators only lay copies out; `shelter-design dress` stores them in the
// scene file as template instances under the generator's object.
#include <glm/vec3.hpp>

#include <cstdint>
#include <string_view>

namespace shelter {
class Prefab;
}

namespace shelter::game {

struct DressingPlacement {
  const Prefab* prefab = nullptr;
  glm::vec3 position{0.f};
  glm::vec3 eulerAngles{0.f};  // degrees, as scene files write rotations
  glm::vec3 scale{1.f};
};

// The seed a generator's layout is drawn with: FNV-1a of its object's path, so the layout
// depends on where the generator is, not on when it was dressed, and anyone can lay it out
// again to check the stored copies.
inline std::uint32_t DressingSeed(std::string_view generatorPath) {
  std::uint32_t h = 2166136261u;
  for (const char c : generatorPath) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h;
}

}  // namespace shelter::game
