#pragma once
// Whom a UI log line names: a fixed text, or an object whose path is made only when a line
// is written. A label refilled or re-laid out every time a counter changes must not build
// its path (an allocation) for a warning it almost never writes.
#include "engine/core/GameObject.h"

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace shelter {

struct LogOwner {
  LogOwner() = default;
  LogOwner(std::string_view text) : text(text) {}  // NOLINT: a plain name converts
  LogOwner(const char* text) : text(text) {}       // NOLINT
  // "<kind> '<path>'", or the bare path without a kind.
  LogOwner(const GameObject& object, std::string_view kind = {}) : text(kind), object(&object) {}

  bool empty() const { return !object && text.empty(); }
  std::string Name() const {
    if (!object) return std::string(text);
    return text.empty() ? object->path() : fmt::format("{} '{}'", text, object->path());
  }

  std::string_view text;
  const GameObject* object = nullptr;
};

}  // namespace shelter
