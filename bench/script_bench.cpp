// The headless runner's cost of a long input script: frames of the bundled shelter, played
// past the first-run tutorial with the hero walking to and fro (support/PlayStart.h), with
// the script's due events taken before each frame (as the runner does), for no script
// and for a script of 1,000,000 lines. The script's key lines press and release a key
// the game does not use, one line a frame, so both runs play the same game; the long
// script should cost next to nothing per frame. A run in which the hero did not walk fails.
#include "app/AppPaths.h"
#include "app/InputScript.h"
#include "app/Registration.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/di/Context.h"
#include "engine/input/InputState.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/CanvasSystem.h"
#include "game/core/GameStartup.h"
#include "support/BenchMain.h"
#include "support/PlayStart.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace shelter;

constexpr float kFrame = 1.f / 60.f;
// The hero turns round this often, so he stays near his start.
constexpr std::uint64_t kTurnFrames = 90;

const app::InputScript& MillionLines() {
  static const app::InputScript script = [] {
    std::string text;
    text.reserve(30'000'000);
    for (int i = 0; i < 1'000'000; ++i) text += fmt::format("#{} key space {}\n", i + 1, i % 2 == 0 ? "down" : "up");
    return app::InputScript::Parse(text, "million.txt");
  }();
  return script;
}

void BM_BundledFrameWithScript(benchmark::State& state) {
  Log::SetConsoleEnabled(false);
  const bool withScript = state.range(0) != 0;
  const auto data = std::filesystem::temp_directory_path() / "shelter-script-bench";
  std::filesystem::remove_all(data);
  bench::SeedPastTutorial(app::DefaultScenePath(), data.string());
  Application application;
  application.persistentDataPath = data.string();
  Scene scene(application);
  game::OnProcessStart(scene);
  const auto file = SceneFile::Load(app::SharedRegistry(), app::DefaultScenePath());
  StartMainScene(scene, [&] { file->Build(scene); });
  std::optional<app::ScriptCursor> cursor;
  if (withScript) cursor.emplace(MillionLines());
  std::vector<std::uint32_t> due;
  due.reserve(16);
  InputState& input = scene.System<InputState>();
  std::uint64_t applied = 0;
  for (int i = 0; i < 60; ++i) scene.Frame(kFrame);  // the first frames start the game
  const std::uint64_t layoutsBefore = scene.System<CanvasSystem>().layoutCount();
  bench::HeroWalk walk;
  walk.Start(scene);
  std::uint64_t frame = 0;
  for (auto _ : state) {
    if (frame++ % kTurnFrames == 0) {
      const bool right = (frame / kTurnFrames) % 2 == 0;
      input.SetKey(Key::Right, right);
      input.SetKey(Key::Left, !right);
    }
    if (cursor) {
      cursor->TakeDue(scene.time().timeAsDouble() + kFrame, scene.time().frameCount() + 1, due);
      for (const std::uint32_t i : due) {
        const app::ScriptEvent& e = MillionLines().events()[i];
        input.SetKey(e.key, e.down);
        ++applied;
      }
    }
    scene.Frame(kFrame);
    walk.Step();
  }
  walk.Finish(state, kFrame, [&] {
    if (frame++ % kTurnFrames == 0) {
      const bool right = (frame / kTurnFrames) % 2 == 0;
      input.SetKey(Key::Right, right);
      input.SetKey(Key::Left, !right);
    }
    scene.Frame(kFrame);
  });
  state.counters["events_applied"] = static_cast<double>(applied);
  // How often the HUD was laid out again: it changes now and then (a tween, a count), not
  // every frame.
  state.counters["layouts_per_frame"] = static_cast<double>(scene.System<CanvasSystem>().layoutCount() - layoutsBefore) /
                                        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  application.NotifyQuit();
  scene.UnloadMain();
}
// 0: no script; 1: the 1,000,000-line script.
BENCHMARK(BM_BundledFrameWithScript)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return shelter::bench::RunBenchmarks(argc, argv); }
