/*
 * Looks names up by a linear, case-sensitive scan, so a duplicate name yields its lowest index.
 */
#include "engine/ui/SpriteSheet.h"

namespace shelter {

int SpriteSheet::Find(std::string_view name) const {
  for (std::size_t i = 0; i < names_.size(); ++i)
    if (names_[i] == name) return static_cast<int>(i);
  return -1;
}

std::string_view SpriteSheet::Name(int index) const {
  if (index < 0 || index >= count()) return {};
  return names_[static_cast<std::size_t>(index)];
}

}  // namespace shelter
