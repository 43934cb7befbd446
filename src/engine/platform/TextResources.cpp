/*
 * Finds a text by name, first among those put in with Add and then among the files of one folder.
 * A missing folder or an unreadable file ends in an empty result rather than an exception, so
 * callers have one failure case. A file-wide pointer selects the set that Current returns, and
 * SetCurrent swaps it without taking ownership.
 */
#include "engine/platform/TextResources.h"

#include "engine/core/Log.h"
#include "engine/platform/FileStore.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace shelter {
namespace {

TextResources& Empty() {
  static TextResources resources;
  return resources;
}

TextResources* current = nullptr;

}  // namespace

void TextResources::Add(std::string name, std::string text) { added_[std::move(name)] = std::move(text); }

std::optional<std::string> TextResources::Load(std::string_view name) const {
  if (const auto it = added_.find(name); it != added_.end()) return it->second;
  if (folder_.empty() || name.empty()) return std::nullopt;

  namespace fs = std::filesystem;
  std::error_code ec;
  std::vector<fs::path> matches;
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& path = it->path();
    if (path.stem() == name && it->is_regular_file(ec)) matches.push_back(path);
  }
  if (matches.empty()) return std::nullopt;
  // Directory order is unspecified, so sorting makes the pick repeatable: balance.csv wins over
  // balance.txt.
  std::sort(matches.begin(), matches.end());
  try {
    return FileStore::ReadText(matches.front().string());
  } catch (const FileError& e) {
    Log::Errorf("Text resource \"{}\" cannot be read: {}", name, e.what());
    return std::nullopt;
  }
}

TextResources& TextResources::Current() { return current ? *current : Empty(); }

void TextResources::SetCurrent(TextResources* resources) { current = resources; }

}  // namespace shelter
