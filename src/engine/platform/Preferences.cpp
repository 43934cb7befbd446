#include "engine/platform/Preferences.h"

#include "engine/core/Log.h"
#include "engine/platform/FileStore.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace shelter {
namespace {

// Preferences are one flat object; a little room for values a later version may nest.
constexpr int kMaxDepth = 8;

Preferences& InMemory() {
  static Preferences preferences;
  return preferences;
}

Preferences* current = nullptr;

bool FitsInt(const nlohmann::json& v) {
  if (!v.is_number_integer()) return false;
  const auto n = v.get<std::int64_t>();
  return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
}

nlohmann::json ParseBounded(std::string_view text) {
  // A flat object of keys; anything nested deeply is refused while it is read.
  return nlohmann::json::parse(text, [](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
    const bool opens = event == nlohmann::json::parse_event_t::object_start || event == nlohmann::json::parse_event_t::array_start;
    if (opens && depth >= kMaxDepth) throw std::runtime_error("nested deeper than " + std::to_string(kMaxDepth) + " levels");
    return true;
  });
}

// Reads a JSON object member by member from a text that does not parse whole. Each value's
// extent is found by its brackets and quotes alone, then the value is parsed on its own, so
// a value that does not parse is skipped and the next one is read. Stops where the object's
// own form breaks (a key without its colon, an unclosed string) and returns what was lost
// there ("" when nothing was).
class MemberScanner {
 public:
  explicit MemberScanner(std::string_view text) : text_(text) {}

  template <class Keep>
  std::string Run(Keep&& keep, std::vector<std::string>& lost) {
    SkipSpace();
    if (!Take('{')) return "everything (no object of keys)";
    for (;;) {
      SkipSpace();
      if (Take('}')) return {};
      const std::size_t keyStart = at_;
      if (!SkipString()) return "the values from byte " + std::to_string(keyStart);
      std::string key;
      try {
        key = nlohmann::json::parse(text_.substr(keyStart, at_ - keyStart)).get<std::string>();
      } catch (const std::exception&) {
        return "the values from byte " + std::to_string(keyStart);
      }
      SkipSpace();
      if (!Take(':')) return "\"" + key + "\" and the values after it";
      SkipSpace();
      const std::size_t valueStart = at_;
      if (!SkipValue()) return "\"" + key + "\" and the values after it";
      try {
        keep(key, ParseBounded(text_.substr(valueStart, at_ - valueStart)));
      } catch (const std::exception& e) {
        Log::Warningf("Preference \"{}\" does not parse ({}), dropped", key, e.what());
        lost.push_back("\"" + key + "\"");
      }
      SkipSpace();
      if (Take(',')) continue;
      if (Take('}')) return {};
      return "the values after \"" + key + "\"";
    }
  }

 private:
  void SkipSpace() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r')) ++at_;
  }
  bool Take(char c) {
    if (at_ >= text_.size() || text_[at_] != c) return false;
    ++at_;
    return true;
  }
  bool SkipString() {
    if (!Take('"')) return false;
    while (at_ < text_.size()) {
      const char c = text_[at_++];
      if (c == '\\') {
        ++at_;
      } else if (c == '"') {
        return true;
      }
    }
    return false;
  }
  // A value ends at the comma or brace that closes its member, outside any string.
  bool SkipValue() {
    int depth = 0;
    const std::size_t start = at_;
    while (at_ < text_.size()) {
      const char c = text_[at_];
      if (c == '"') {
        if (!SkipString()) return false;
        continue;
      }
      if (c == '{' || c == '[') {
        if (++depth > kMaxDepth) return false;
      } else if (c == '}' || c == ']') {
        if (depth == 0) break;
        --depth;
      } else if (c == ',' && depth == 0) {
        break;
      }
      ++at_;
    }
    return depth == 0 && at_ > start && at_ < text_.size();
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

template <class Keep>
std::string SalvageMembers(std::string_view text, Keep&& keep, std::vector<std::string>& lost) {
  return MemberScanner(text).Run(keep, lost);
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
    it->second = value;
  } else {
    values_.emplace(std::string(key), value);
  }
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
  std::string text;
  try {
    text = FileStore::ReadText(path_);
  } catch (const std::exception& e) {
    Log::Errorf("Preferences {} can't be read, starting without them: {}", path_, e.what());
    damaged_ = true;
    return;
  }
  std::vector<std::string> lost;
  const auto keep = [this, &lost](const std::string& key, const nlohmann::json& value) {
    if (FitsInt(value)) {
      values_.insert_or_assign(key, value.get<int>());
    } else if (value.is_string()) {
      values_.insert_or_assign(key, value.get<std::string>());
    } else {
      Log::Warningf("Preference \"{}\" in {} is neither an integer nor a string, ignored", key, path_);
      lost.push_back(key);
    }
  };
  try {
    const nlohmann::json file = ParseBounded(text);
    if (!file.is_object()) {
      Log::Errorf("Preferences {} hold no object of keys, starting without them", path_);
      KeepAside("it holds no object of keys");
      return;
    }
    for (const auto& [key, value] : file.items()) keep(key, value);
  } catch (const std::exception& e) {
    // One value that does not parse (a number beyond any range, a broken string) costs
    // that value only: the others are read one by one.
    Log::Errorf("Preferences {} can't be read whole ({}); keeping the values that can", path_, e.what());
    values_.clear();
    lost.clear();
    const std::string salvaged = SalvageMembers(text, keep, lost);
    if (!salvaged.empty()) lost.push_back(salvaged);
    if (lost.empty()) lost.push_back("the file's form");
  }
  if (lost.empty()) return;
  KeepAside(fmt::format("lost {}", fmt::join(lost, ", ")));
}

// The file as it was stays beside the new one, as a damaged save does: a later version, or
// a person, may still read what this one could not.
void Preferences::KeepAside(std::string_view what) {
  damaged_ = true;
  try {
    const std::string aside = FileStore::MoveAside(path_, FileStore::DamagedName(path_));
    Log::Errorf("Preferences {}: {}. Kept the file as {}; the other values are kept", path_, what, aside);
  } catch (const std::exception& e) {
    Log::Errorf("Preferences {}: {}; the file stays as it is ({})", path_, what, e.what());
  }
}

bool Preferences::MoveTo(std::string_view folder) {
  const std::string old = path_;
  path_ = FileStore::JoinPath(folder, kFileName);
  if (!Persist()) {
    path_ = old;
    return false;
  }
  if (old.empty() || damaged_ || !FileStore::Exists(old)) return true;
  std::error_code ec;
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
