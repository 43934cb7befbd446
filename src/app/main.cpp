// The `shelter` command: options in docs/cli.md.
#include "app/GameRunner.h"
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
  const RunResult result = RunGame(parsed.options, &CreateDesktopFrontEnd);
  if (!result.error.empty()) std::fprintf(stderr, "%s\n", result.error.c_str());
  return result.exitCode;
}
