// The whole bundled shelter headless, physics included, through the same runner as the
// `shelter` command, with the hero walking a loop (keys held in turn) for the whole run.
// Reports frames per second on one core; startup and the quit path are part of the count
// but small beside the frames.
#include "app/GameRunner.h"
#include "engine/core/Log.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

using namespace shelter;

// Right, up, left, down, two seconds each, over and over.
std::string WalkingLoop(double seconds) {
  static const char* const keys[] = {"right", "up", "left", "down"};
  std::string script;
  int k = 0;
  for (double t = 0.1; t < seconds; t += 2.0, k = (k + 1) % 4)
    script += std::to_string(t) + " key " + keys[k] + " down\n" + std::to_string(t + 1.95) + " key " + keys[k] + " up\n";
  return script;
}

void BM_BundledShelterHeadlessWalking(benchmark::State& state) {
  Log::SetConsoleEnabled(false);
  const auto frames = static_cast<std::uint64_t>(state.range(0));
  const std::string dir = (std::filesystem::temp_directory_path() / "shelter_play_bench").string();
  app::RunOptions o;
  o.headless = true;
  o.frames = frames;
  o.inputText = WalkingLoop(static_cast<double>(frames) / 60.0);
  o.dataDir = dir;
  std::uint64_t total = 0;
  for (auto _ : state) {
    std::filesystem::remove_all(dir);
    const app::RunResult r = app::RunGame(o);
    if (r.exitCode != 0) {
      state.SkipWithError(r.error.c_str());
      return;
    }
    total += r.frames;
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(total), benchmark::Counter::kIsRate);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_BundledShelterHeadlessWalking)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
