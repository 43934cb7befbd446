#pragma once
// Where the player's preferences live: the per-user config folder, apart from the saves in
// the data folder. Older versions kept the file in the data folder; the first start of this
// one moves it over.
#include "engine/platform/Preferences.h"

#include <string>

namespace shelter::app {

struct RunOptions;

// $XDG_CONFIG_HOME/shelter, else $HOME/.config/shelter; empty when neither is set.
std::string DefaultConfigDir();

// --config-dir; else the data folder when --data-dir names one (a run given its own folder
// keeps everything in it: tests, scripts, a portable copy); else DefaultConfigDir(), and the
// data folder where there is none.
std::string PreferencesDir(const RunOptions& options, const std::string& dataDir);

// The store in `folder`. When that folder holds no preferences yet and `dataDir` (another
// folder) does, the values move over: written to the new place first, then the old file is
// removed, so a crash in between leaves both and loses nothing. A damaged old file is not
// moved: what could be read is carried over and the file stays in the data folder.
Preferences OpenPreferences(const std::string& folder, const std::string& dataDir);

}  // namespace shelter::app
