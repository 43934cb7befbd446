/*
 * Keeps integers and strings in a map and mirrors them to a JSON file. Load fills the map once, at
 * construction; from then on reads are answered from memory, and each change ends in Persist,
 * which writes the whole map again. An empty path_ marks a store without a file, for which Load is
 * not run and Persist succeeds at once. Current hands out the installed store, or a shared
 * in-memory one.
 */
#include "engine/platform/Preferences.h"

#include "engine/core/Log.h"
#include "engine/platform/FileStore.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <limits>
#include <stdexcept>
#include <string>

namespace shelter {
namespace {

// Preferences are one flat object; a little room for values a later version may nest.
constexpr int kMaxDepth = 8;

Preferences& InMemory() {
  static Preferences preferences;
  return preferences;
}

Preferences* current = nullptr;

// Compared as 64 bits before any narrowing: 3000000000 is above the int maximum of 2147483647 and
// is refused, not cut to another number. A value written as 1.0 is a float to the parser and is
// refused too.
bool FitsInt(const nlohmann::json& v) {
  if (!v.is_number_integer()) return false;
  const auto n = v.get<std::int64_t>();
  return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
}

}  // namespace

Preferences::Preferences(std::string_view folder) : path_(FileStore::JoinPath(folder, kFileName)) { Load(); }

bool Preferences::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

bool Preferences::HasInt(std::string_view key) const {
  const auto it = values_.find(key);
  return it != values_.end() && std::holds_alternative<int>(it->second);
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  // get_if gives null when the key holds the other type, where std::get would throw.
  const int* value = std::get_if<int>(&it->second);
  return value ? *value : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return std::string(defaultValue);
  const std::string* value = std::get_if<std::string>(&it->second);
  return value ? *value : std::string(defaultValue);
}

void Preferences::SetInt(std::string_view key, int value) {
  const auto it = values_.find(key);
  if (it != values_.end()) {
    // Assigning to the variant may also change the key's type, from string to integer.
    it->second = value;
  } else {
    values_.emplace(std::string(key), value);
  }
  // The result is dropped on purpose of the interface: a failed write is already logged and the
  // new value stays in the map.
  Persist();
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  const auto it = values_.find(key);
  if (it != values_.end()) {
    it->second = std::string(value);
  } else {
    values_.emplace(std::string(key), std::string(value));
  }
  Persist();
}

void Preferences::DeleteKey(std::string_view key) {
  const auto it = values_.find(key);
  // Returning here spares a rewrite of the file when nothing changed.
  if (it == values_.end()) return;
  values_.erase(it);
  Persist();
}

void Preferences::DeleteAll() {
  values_.clear();
  Persist();
}

void Preferences::Load() {
  if (!FileStore::Exists(path_)) return;
  nlohmann::json file;
  try {
    // A flat object of keys; anything nested deeply is refused while it is read.
    file = nlohmann::json::parse(FileStore::ReadText(path_), [](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
      // The outermost object opens at depth 0, so eight levels use depths 0 to 7 and a ninth, at
      // depth 8, throws. The exception leaves the parser and lands in the catch below.
      const bool opens = event == nlohmann::json::parse_event_t::object_start || event == nlohmann::json::parse_event_t::array_start;
      if (opens && depth >= kMaxDepth) throw std::runtime_error("nested deeper than " + std::to_string(kMaxDepth) + " levels");
      return true;
    });
  } catch (const std::exception& e) {
    Log::Errorf("Preferences {} can't be read, starting without them: {}", path_, e.what());
    damaged_ = true;
    return;
  }
  if (!file.is_object()) {
    Log::Errorf("Preferences {} hold no object of keys, starting without them", path_);
    damaged_ = true;
    return;
  }
  for (const auto& [key, value] : file.items()) {
    if (FitsInt(value)) {
      values_.emplace(key, value.get<int>());
    } else if (value.is_string()) {
      values_.emplace(key, value.get<std::string>());
    } else {
      Log::Warningf("Preference \"{}\" in {} is neither an integer nor a string, ignored", key, path_);
    }
  }
}

bool Preferences::MoveTo(std::string_view folder) {
  const std::string old = path_;
  // Persist writes to path_, so the switch has to come first; on failure the old path is put back
  // and later changes go on to the old file.
  path_ = FileStore::JoinPath(folder, kFileName);
  if (!Persist()) {
    path_ = old;
    return false;
  }
  // Reached only after the new file is written, so the values are on the disk before the old file
  // goes. A store that was in memory has no old file to remove.
  if (old.empty() || damaged_ || !FileStore::Exists(old)) return true;
  std::error_code ec;
  // remove also returns false, with no error set, when the file is already gone; only a real error
  // is worth the warning, and the move still counts as done.
  if (!std::filesystem::remove(old, ec) && ec)
    Log::Warningf("Preferences {} were copied to {} but can't be removed: {}", old, path_, ec.message());
  return true;
}

bool Preferences::Persist() const {
  if (path_.empty()) return true;
  nlohmann::ordered_json file = nlohmann::ordered_json::object();
  for (const auto& entry : values_) {
    const auto& key = entry.first;  // clang 14 cannot capture a structured binding
    std::visit([&file, &key](const auto& v) { file[key] = v; }, entry.second);
  }
  try {
    // dump throws on a string that is not valid UTF-8, so it sits inside the try and ends like a
    // failed write.
    FileStore::ReplaceText(path_, file.dump(2) + "\n");
  } catch (const std::exception& e) {
    Log::Errorf("Preferences can't be written, kept for this run only: {}", e.what());
    return false;
  }
  return true;
}

Preferences& Preferences::Current() { return current ? *current : InMemory(); }

void Preferences::SetCurrent(Preferences* preferences) { current = preferences; }

}  // namespace shelter
