#pragma once
// The player's small choices between runs (haptics on or off, ...): integers and strings
// under string keys, kept in one file in the data folder. Every change rewrites the file
// atomically, so a crash never loses or half-writes it. A file that cannot be read is
// logged and the store starts empty; a failed write is logged and the value stays in
// memory for this run.
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace shelter {

class Preferences {
 public:
  static constexpr std::string_view kFileName = "preferences.json";

  // In memory only: nothing is read or written.
  Preferences() = default;
  // Backed by kFileName in `folder`; reads it at once when it exists.
  explicit Preferences(std::string_view folder);

  bool HasKey(std::string_view key) const;
  // Whether the key holds an integer (false for a missing key and for a string).
  bool HasInt(std::string_view key) const;
  // A missing key, or one holding a string, reads as the default.
  int GetInt(std::string_view key, int defaultValue = 0) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  void SetInt(std::string_view key, int value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Empty when in memory only.
  const std::string& path() const { return path_; }

  // Makes kFileName in `folder` this store's file and writes every value there; once it is
  // written the old file is removed, unless it could not be read whole: a damaged file is
  // never deleted. False (and nothing removed) when the new file cannot be written.
  bool MoveTo(std::string_view folder);

  // The process-wide store the game's static services use; an in-memory one until the
  // runner installs the data folder's.
  static Preferences& Current();
  // Installs a store the caller keeps alive; null restores the in-memory one.
  static void SetCurrent(Preferences* preferences);

 private:
  using Value = std::variant<int, std::string>;

  void Load();
  // False when the file could not be written (logged); the values stay in memory.
  bool Persist() const;

  std::string path_;
  // The file existed but could not be read whole.
  bool damaged_ = false;
  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace shelter
