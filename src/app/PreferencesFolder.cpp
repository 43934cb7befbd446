/*
 * Chooses the folder the preferences live in and opens the store there, carrying over a file left
 * in the data folder. PreferencesDir settles the path from the options and the environment;
 * OpenPreferences takes that path, makes the folder and decides between opening in place, moving
 * and falling back to the data folder.
 */
#include "app/PreferencesFolder.h"

#include "app/RunOptions.h"
#include "engine/core/Log.h"
#include "engine/platform/FileStore.h"

#include <cstdlib>
#include <filesystem>

namespace shelter::app {
namespace {

// Turns an unset variable into an empty string, so callers treat unset and set-but-empty alike.
std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

}  // namespace

std::string DefaultConfigDir() {
  namespace fs = std::filesystem;
  // The XDG rules ignore a relative XDG_CONFIG_HOME.
  const std::string xdg = Environment("XDG_CONFIG_HOME");
  if (!xdg.empty() && fs::path(xdg).is_absolute()) return (fs::path(xdg) / "shelter").string();
  const std::string home = Environment("HOME");
  if (!home.empty()) return (fs::path(home) / ".config" / "shelter").string();
  return {};
}

std::string PreferencesDir(const RunOptions& o, const std::string& dataDir) {
  if (!o.configDir.empty()) return o.configDir;
  if (!o.dataDir.empty()) return dataDir;
  const std::string config = DefaultConfigDir();
  return config.empty() ? dataDir : config;
}

Preferences OpenPreferences(const std::string& folder, const std::string& dataDir) {
  namespace fs = std::filesystem;
  if (folder.empty() || folder == dataDir) return Preferences(folder);
  std::error_code ec;
  // A folder that is already there is no error, so ec is set only when there is really no folder
  // to use.
  fs::create_directories(folder, ec);
  if (ec) {
    Log::Errorf("Preferences: cannot make the folder {} ({}); they stay in the data folder {}", folder, ec.message(),
                dataDir);
    return Preferences(dataDir);
  }
  const std::string newFile = FileStore::JoinPath(folder, Preferences::kFileName);
  const std::string oldFile = FileStore::JoinPath(dataDir, Preferences::kFileName);
  // A file in the new folder wins over the old one, so a start after the move never overwrites
  // newer values with old ones.
  if (dataDir.empty() || FileStore::Exists(newFile) || !FileStore::Exists(oldFile)) return Preferences(folder);
  Preferences moved(dataDir);
  if (!moved.MoveTo(folder)) return moved;  // the old file keeps them; logged
  Log::Infof("Preferences moved from {} to {}", oldFile, newFile);
  return moved;
}

}  // namespace shelter::app
