// Desktop start-up: the `shelter` program from its launch through its first frame shown
// (`--frames 1`, past the first-run tutorial, quitting through the normal quit path) against
// a program that only opens an SDL window with a GL context, clears, shows it and quits
// (support/empty_gl_window.cpp). The two are launched alternately, so both see the same
// load on the machine; the counters give both medians and their ratio. Needs a display
// (xvfb-run).
#include "support/PlayStart.h"

#include <benchmark/benchmark.h>

#ifdef SHELTER_STARTUP_PROGRAMS
#include "app/AppPaths.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Seconds from launch to exit, or a negative value when the program failed.
double TimeRun(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (spawned != 0) return -1.0;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1.0;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double MedianMs(std::vector<double>& seconds) {
  const auto middle = seconds.begin() + static_cast<std::ptrdiff_t>(seconds.size() / 2);
  std::nth_element(seconds.begin(), middle, seconds.end());
  return *middle * 1e3;
}

void BM_StartupToFirstFrame(benchmark::State& state) {
  const auto data = std::filesystem::temp_directory_path() / "shelter-startup-bench";
  std::vector<double> game;
  std::vector<double> empty;
  for (auto _ : state) {
    const double emptySeconds = TimeRun({SHELTER_EMPTY_GL_PROGRAM});
    // Each launch starts from the same save (the quit path writes it again).
    std::filesystem::remove_all(data);
    shelter::bench::SeedPastTutorial(shelter::app::DefaultScenePath(), data.string());
    const double gameSeconds = TimeRun({SHELTER_GAME_PROGRAM, "--frames", "1", "--data-dir", data.string()});
    if (emptySeconds < 0.0 || gameSeconds < 0.0) {
      shelter::bench::MarkFailed(state, emptySeconds < 0.0 ? "the empty GL program failed (no display?)"
                                                           : "shelter --frames 1 failed");
      return;
    }
    state.SetIterationTime(gameSeconds);
    empty.push_back(emptySeconds);
    game.push_back(gameSeconds);
  }
  const double emptyMs = MedianMs(empty);
  const double gameMs = MedianMs(game);
  state.counters["empty_ms"] = emptyMs;
  state.counters["game_ms"] = gameMs;
  state.counters["ratio"] = gameMs / emptyMs;
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(15);

}  // namespace

#else

namespace {
void BM_StartupToFirstFrame(benchmark::State& state) {
  state.SkipWithError("this build has no desktop program (SHELTER_APP is off)");
}
BENCHMARK(BM_StartupToFirstFrame);
}  // namespace

#endif

int main(int argc, char** argv) { return shelter::bench::RunBenchmarks(argc, argv); }
