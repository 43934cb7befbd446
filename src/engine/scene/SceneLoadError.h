#pragma once
// A scene or template file that cannot be loaded. The message names the file, the object
// path, the component and the field, and what was expected there; the game shows it and
// refuses to start.
#include <stdexcept>
#include <string>
#include <string_view>

namespace shelter {

class SceneLoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// "file:line:column" of a byte offset into `text` (1-based line and column).
std::string TextPosition(std::string_view file, std::string_view text, std::size_t offset);

}  // namespace shelter
