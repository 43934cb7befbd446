// The browser build's UI font: the subset of WenQuanYi Micro Hei with every character the
// game shows (scripts/web-font.py makes it at build time), packed with the assets.
#include "app/desktop/FontSet.h"

#include <filesystem>

namespace shelter::app {

inline constexpr const char* kBundledFont = "/fonts/shelter-ui.ttf";

bool FontSet::Find(std::string_view /*family*/, unsigned /*probe*/, std::string& path, int& index) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(kBundledFont, ec)) return false;
  path = kBundledFont;
  index = 0;
  return true;
}

}  // namespace shelter::app
