#pragma once
// Writes a frame read back from GL as a PNG. GL hands rows bottom first; images are
// stored top first, so the rows are flipped on the way out.
#include <glm/vec2.hpp>

#include <cstdint>
#include <span>
#include <string>

namespace shelter::app {

class Screenshot {
 public:
  // `rgba` holds size.x * size.y pixels, bottom row first. False when the file cannot be
  // written.
  static bool WritePng(const std::string& path, glm::ivec2 size, std::span<const std::uint8_t> rgba);
};

}  // namespace shelter::app
