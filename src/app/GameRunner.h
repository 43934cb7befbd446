#pragma once
// One run of the game, from process start-up to the normal quit: loads the scene, starts
// it through the container, runs frames (feeding scripted input before each), then quits
// as the platform would (quit notification, state dump, scene unload, which disposes the
// services and writes the save). The `shelter` executable and the scenario tests call it.
#include "app/FrontEnd.h"
#include "app/RunOptions.h"

#include <string>
#include <utility>
#include <vector>

namespace shelter::app {

struct RunResult {
  int exitCode = kExitOk;
  std::string error;  // the reason, for standard error
  // The state at the end of the run (when RunOptions::keepFinalDump asks for it), and at
  // each `dump` line of the script (file, text).
  std::string finalDump;
  std::vector<std::pair<std::string, std::string>> scriptDumps;
  std::uint64_t frames = 0;
  // The run stopped because another game holds the data folder (the desktop tells the
  // player in a message box as well).
  bool dataFolderBusy = false;
};

// Without `desktop` (or when it cannot start) a run without --headless says so on
// standard error and runs headless.
RunResult RunGame(const RunOptions& options, const FrontEndFactory& desktop = {});

}  // namespace shelter::app
