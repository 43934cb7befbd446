/*
 * Parses "type,name" rows into a map and looks single names up in it. Name goes through Load, so a
 * lookup parses the whole text and keeps nothing afterwards.
 */
#include "game/hud/ResourceNames.h"

#include "engine/core/Log.h"
#include "engine/platform/TextResources.h"

#include <charconv>
#include <optional>
#include <string_view>

namespace shelter::game {
namespace {

// Returns a view into the caller's characters, so the text must outlive it. Quotes go with the
// blanks, and the '\r' of a CRLF row goes at the back: "7"\r becomes 7.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '"')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '"')) s.remove_suffix(1);
  return s;
}

}  // namespace

std::map<int, std::string> ResourceNames::Load() {
  std::map<int, std::string> names;
  const std::optional<std::string> text = TextResources::Current().Load(kResourceName);
  if (!text) return names;
  std::string_view rest = *text;
  if (rest.starts_with("\xEF\xBB\xBF")) rest.remove_prefix(3);
  bool header = true;
  int row = 0;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    ++row;
    if (Trim(line).empty()) continue;
    if (header) {  // TYPE,NAME
      header = false;
      continue;
    }
    // Only the first comma splits, so 3,Nails, rusty names type 3 "Nails, rusty".
    const std::size_t comma = line.find(',');
    const std::string_view id = Trim(line.substr(0, comma));
    int type = 0;
    // The number must use up the whole id: 3x stops at the x and the row is skipped.
    const auto [ptr, ec] = std::from_chars(id.data(), id.data() + id.size(), type);
    if (comma == std::string_view::npos || ec != std::errc() || ptr != id.data() + id.size() ||
        Trim(line.substr(comma + 1)).empty()) {
      Log::Warningf("resources: row {} is not \"type,name\"; skipped", row);
      continue;
    }
    // A repeated type keeps its last row's name.
    names[type] = std::string(Trim(line.substr(comma + 1)));
  }
  return names;
}

std::string ResourceNames::Name(int type) {
  const auto names = Load();
  const auto it = names.find(type);
  return it == names.end() ? std::string() : it->second;
}

}  // namespace shelter::game
