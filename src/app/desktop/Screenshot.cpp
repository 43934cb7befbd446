#include "app/desktop/Screenshot.h"

#include <stb_image_write.h>

namespace shelter::app {

bool Screenshot::WritePng(const std::string& path, glm::ivec2 size, std::span<const std::uint8_t> rgba) {
  const std::size_t stride = static_cast<std::size_t>(size.x) * 4;
  if (size.x <= 0 || size.y <= 0 || rgba.size() < stride * static_cast<std::size_t>(size.y)) return false;
  // Pointing at the last row with a negative stride flips the picture without a copy.
  const std::uint8_t* last = rgba.data() + stride * static_cast<std::size_t>(size.y - 1);
  return stbi_write_png(path.c_str(), size.x, size.y, 4, last, -static_cast<int>(stride)) != 0;
}

}  // namespace shelter::app
