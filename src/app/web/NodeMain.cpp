// The wasm build's command line under Node: the `shelter` command without a window (its
// runs are headless), on the host's files. It shows that the browser build's game code
// plays like the native one (the autoplay test).
#include "app/GameRunner.h"
#include "app/RunOptions.h"

#include <cstdio>
#include <optional>

int main(int argc, char** argv) {
  using namespace shelter::app;
  const ParsedOptions parsed = ParseOptions(argc, argv);
  if (const std::optional<int> ended = EndedByOptions(parsed)) return *ended;
  const RunResult result = RunGame(parsed.options);
  if (!result.error.empty()) std::fprintf(stderr, "%s\n", result.error.c_str());
  return result.exitCode;
}
