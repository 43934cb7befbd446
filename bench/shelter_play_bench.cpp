// The whole bundled shelter headless, physics included, through the same runner as the
// `shelter` command, played past the first-run tutorial (support/PlayStart.h) with the hero
// walking a loop (keys held in turn) for the whole run. Reports frames per second on one
// core; startup and the quit path are part of the count but small beside the frames. The
// state is dumped at the end of each leg of the loop, and a run in which the hero did not
// walk fails.
#include "app/AppPaths.h"
#include "app/GameRunner.h"
#include "engine/core/Log.h"
#include "support/BenchMain.h"
#include "support/PlayStart.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace {

using namespace shelter;

constexpr double kLeg = 2.0;

// Right, up, left, down, two seconds each, over and over; a dump after each of the first
// legs (a handful of dumps in a run of minutes costs next to nothing).
std::string WalkingLoop(double seconds, const std::string& dumps) {
  static const char* const keys[] = {"right", "up", "left", "down"};
  std::string script;
  int k = 0;
  int leg = 0;
  for (double t = 0.1; t < seconds; t += kLeg, k = (k + 1) % 4, ++leg) {
    script += std::to_string(t) + " key " + keys[k] + " down\n" + std::to_string(t + 1.95) + " key " + keys[k] + " up\n";
    if (leg < 8) script += std::to_string(t + 1.97) + " dump " + dumps + "/leg-" + std::to_string(leg) + ".json\n";
  }
  return script;
}

glm::vec3 HeroAt(const std::string& dump) {
  const auto json = nlohmann::json::parse(dump, nullptr, false);
  if (!json.is_object() || !json["hero"].is_object()) return glm::vec3(0.f);
  const auto& p = json["hero"]["position"];
  if (!p.is_array() || p.size() != 3) return glm::vec3(0.f);
  return {p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
}

void BM_BundledShelterHeadlessWalking(benchmark::State& state) {
  Log::SetConsoleEnabled(false);
  const auto frames = static_cast<std::uint64_t>(state.range(0));
  const auto root = std::filesystem::temp_directory_path() / "shelter_play_bench";
  const std::string dir = (root / "data").string();
  const std::string dumps = (root / "dumps").string();
  app::RunOptions o;
  o.headless = true;
  o.frames = frames;
  o.inputText = WalkingLoop(static_cast<double>(frames) / 60.0, dumps);
  o.dataDir = dir;
  std::uint64_t total = 0;
  bench::HeroWalk walk;
  double walked = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(dumps);
    bench::SeedPastTutorial(app::DefaultScenePath(), dir);
    state.ResumeTiming();
    const app::RunResult r = app::RunGame(o);
    if (r.exitCode != 0) {
      bench::MarkFailed(state, r.error);
      return;
    }
    total += r.frames;
    for (std::size_t i = 1; i < r.scriptDumps.size(); ++i)
      walk.Add(HeroAt(r.scriptDumps[i - 1].second), HeroAt(r.scriptDumps[i].second));
    walked += kLeg * static_cast<double>(r.scriptDumps.empty() ? 0 : r.scriptDumps.size() - 1);
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(total), benchmark::Counter::kIsRate);
  walk.Finish(state, walked);
  std::filesystem::remove_all(root);
}
BENCHMARK(BM_BundledShelterHeadlessWalking)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return shelter::bench::RunBenchmarks(argc, argv); }
