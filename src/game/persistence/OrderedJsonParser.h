#pragma once
// Parses JSON text into an ordered_json tree in time linear in its size. nlohmann's own
// parser looks every new member up in its object first (ordered objects are plain lists),
// which makes an object of n members cost n^2/2 key compares: a shelter of ten thousand
// junk records took most of a second. Members are appended as they come instead; a key
// that repeats within one object keeps its first place and takes the last value, exactly
// as nlohmann's parser would leave it.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <stdexcept>
#include <string_view>

namespace shelter::game {

// Carries nlohmann's own message ("[json.exception.parse_error.101] ...").
class JsonTextError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The deepest nesting of objects and arrays the readers of outside input accept. The
// deepest save (a position's chain of normalised vectors, or a kept value of 64 levels
// under its record) stays far below it.
inline constexpr std::size_t kMaxJsonDepth = 128;

// Throws JsonTextError for text that is not one complete JSON value, or that nests objects
// and arrays deeper than `maxDepth` (found while parsing: the deep part is never built).
nlohmann::ordered_json ParseOrderedJson(std::string_view text, std::size_t maxDepth = kMaxJsonDepth);

}  // namespace shelter::game
