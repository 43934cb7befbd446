// The `shelter` command: options in docs/cli.md.
#include "app/GameRunner.h"
#include "app/QuitSignals.h"
#include "app/RunOptions.h"
#include "app/desktop/DesktopFrontEnd.h"

#include <cstdio>

int main(int argc, char** argv) {
  using namespace shelter::app;
  const ParsedOptions parsed = ParseOptions(argc, argv);
  if (parsed.exitCode) {
    std::fputs(parsed.output.c_str(), stdout);
    if (!parsed.error.empty()) std::fprintf(stderr, "%s\n", parsed.error.c_str());
    return *parsed.exitCode;
  }
  // Before any front end starts: SDL leaves handlers that are already there alone.
  QuitSignals::Install();
  const RunResult result = RunGame(parsed.options, &CreateDesktopFrontEnd);
  if (!result.error.empty()) std::fprintf(stderr, "%s\n", result.error.c_str());
  // The player is told in a window; a run nobody watches has said it on stderr and exits.
  if (result.dataFolderBusy && !Unattended(parsed.options))
    ShowStartupMessage("游戏已经在运行了。同一份存档一次只能打开一个游戏。");
  return result.exitCode;
}
