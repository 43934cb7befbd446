// The `shelter` command: options in docs/cli.md.
#include "app/GameRunner.h"
#include "app/QuitSignals.h"
#include "app/RunOptions.h"
#include "app/desktop/DesktopFrontEnd.h"

#include <cstdio>
#include <optional>

int main(int argc, char** argv) {
  using namespace shelter::app;
  const ParsedOptions parsed = ParseOptions(argc, argv);
  if (const std::optional<int> ended = EndedByOptions(parsed)) return *ended;
  // Before any front end starts: SDL leaves handlers that are already there alone.
  QuitSignals::Install();
  const RunResult result = RunGame(parsed.options, &CreateDesktopFrontEnd);
  if (!result.error.empty()) std::fprintf(stderr, "%s\n", result.error.c_str());
  // The player is told in a window; a run nobody watches has said it on stderr and exits.
  if (result.dataFolderBusy && !Unattended(parsed.options))
    ShowStartupMessage("游戏已经在运行了。同一份存档一次只能打开一个游戏。");
  return result.exitCode;
}
