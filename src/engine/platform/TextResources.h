#pragma once
// The game's own text resources, found by name: a file of the resources folder whose name
// without its extension is the resource's name ("balance" is "balance.csv"). Texts put in
// with Add come first, so tests give the game a resource without any file.
//
// Load reads the folder's listing and the file on every call; the game asks for each
// resource once, at start-up.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace shelter {

class TextResources {
 public:
  // In memory only: only texts put in with Add exist.
  TextResources() = default;
  // Backed by the files directly inside `folder`.
  explicit TextResources(std::string folder) : folder_(std::move(folder)) {}

  void Add(std::string name, std::string text);
  // The resource's whole text, or nothing when there is no such resource. A file that is
  // there but cannot be read is logged and counts as missing. When two files share the
  // name, the first in name order wins.
  std::optional<std::string> Load(std::string_view name) const;

  const std::string& folder() const { return folder_; }

  // The process-wide resources the game's static helpers read; an empty in-memory set
  // until the runner installs the assets folder's.
  static TextResources& Current();
  // Installs resources the caller keeps alive; null restores the empty in-memory set.
  static void SetCurrent(TextResources* resources);

 private:
  std::string folder_;
  std::map<std::string, std::string, std::less<>> added_;
};

// Installs resources for a scope and puts the previous ones back.
class ScopedTextResources {
 public:
  explicit ScopedTextResources(TextResources& resources) : previous_(&TextResources::Current()) {
    TextResources::SetCurrent(&resources);
  }
  ~ScopedTextResources() { TextResources::SetCurrent(previous_); }
  ScopedTextResources(const ScopedTextResources&) = delete;
  ScopedTextResources& operator=(const ScopedTextResources&) = delete;

 private:
  TextResources* previous_;
};

}  // namespace shelter
