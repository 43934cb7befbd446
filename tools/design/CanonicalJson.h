#pragma once
// The one layout scene and template files are rewritten in, so a file the designers' tool
// touched reads the same whoever ran it and diffs show only what changed:
//   - two spaces of indentation, keys in their order, UTF-8 as is, a newline at the end;
//   - a list or object stays on one line when that line fits in kWidth columns
//     (`{ "a": 1, "b": [1, 2] }`, `[]`, `{}`), otherwise it opens one member per line;
//   - numbers as the JSON library writes them (the shortest text that reads back the same).
// Writing the text of a file in this layout gives the same bytes back.
#include <nlohmann/json.hpp>

#include <string>

namespace shelter::design {

using Json = nlohmann::ordered_json;

class CanonicalJson {
 public:
  static constexpr std::size_t kWidth = 120;

  static std::string Write(const Json& value);
  // A number read from a float field (0.1f widened to 0.10000000149011612) written with the
  // digits the float needs, so files hold 0.1, and a whole one as an integer; every other
  // value is left alone.
  static void TidyFloats(Json& value);
};

}  // namespace shelter::design
