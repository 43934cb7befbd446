// Loading and closing scenes made from the bundled content: the bundled shelter from its
// file to the end of its first frame; generated shelters with 1,000 to 100,000 more junk
// copied from the bundled junk templates (support/JunkScene.h), loaded to their first
// frame and quit (the quit save and the teardown of every object), and the frames right
// after the first, where work a load leaves for later would show as a hitch; and one copy of
// a bundled junk template made in play, in the bundled scene and in the largest one.
#include "app/AppPaths.h"
#include "app/Registration.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/di/Context.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneFile.h"
#include "game/root/GameStartup.h"
#include "support/AllocationCounter.h"
#include "support/JunkScene.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace {

using namespace shelter;

std::string Folder(const char* name) {
  const auto dir = std::filesystem::temp_directory_path() / "shelter-scene-load-bench" / name;
  std::filesystem::create_directories(dir);
  return dir.string();
}

// Scene files are written once per process; a count of 0 is the bundled scene itself.
const std::string& ScenePath(int junk) {
  static std::map<int, std::string> paths;
  auto& path = paths[junk];
  if (path.empty()) path = junk == 0 ? app::DefaultScenePath() : bench::WriteJunkScene(junk, Folder("scenes"));
  return path;
}

// A loaded scene with its file (whose templates copies come from) and its data folder,
// which starts empty so nothing is restored from an earlier run.
struct Loaded {
  explicit Loaded(const std::string& path) : data(Folder("data")) {
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    application.persistentDataPath = data;
    scene = std::make_unique<Scene>(application);
    game::OnProcessStart(*scene);
    file = SceneFile::Load(app::SharedRegistry(), path);
    StartMainScene(*scene, [&] { file->Build(*scene); });
    scene->Frame(1.f / 60.f);
  }
  void Quit() {
    application.NotifyQuit();
    scene->UnloadMain();  // disposing the save store waits for its writes
    scene.reset();
  }
  ~Loaded() {
    if (scene) Quit();
  }

  std::string data;
  Application application;
  std::unique_ptr<Scene> scene;
  std::unique_ptr<SceneFile> file;
};

void BM_BundledSceneToFirstFrame(benchmark::State& state) {
  Log::SetConsoleEnabled(false);
  for (auto _ : state) {
    Loaded loaded(ScenePath(0));
    benchmark::DoNotOptimize(loaded.scene->rootCount());
    state.PauseTiming();
    loaded.Quit();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BundledSceneToFirstFrame)->Unit(benchmark::kMillisecond);

// Reading the file, building, injecting and awakening every object, the first frame.
void BM_JunkSceneToFirstFrame(benchmark::State& state) {
  Log::SetConsoleEnabled(false);
  const std::string& path = ScenePath(static_cast<int>(state.range(0)));
  std::size_t components = 0;
  for (auto _ : state) {
    auto loaded = std::make_unique<Loaded>(path);
    components = loaded->scene->componentCount();
    state.PauseTiming();
    loaded.reset();
    state.ResumeTiming();
  }
  state.counters["components"] = static_cast<double>(components);
}
BENCHMARK(BM_JunkSceneToFirstFrame)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The ten frames after the first: the player's first moments in a big shelter. Reports the
// time of the ten and, as `worst_ms`, the longest of them.
void BM_JunkSceneFramesAfterLoad(benchmark::State& state) {
  Log::SetConsoleEnabled(false);
  const std::string& path = ScenePath(static_cast<int>(state.range(0)));
  double worst = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    auto loaded = std::make_unique<Loaded>(path);
    state.ResumeTiming();
    for (int i = 0; i < 10; ++i) {
      const auto start = std::chrono::steady_clock::now();
      loaded->scene->Frame(1.f / 60.f);
      worst = std::max(worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    state.PauseTiming();
    loaded.reset();
    state.ResumeTiming();
  }
  state.counters["worst_ms"] = worst;
}
// Each iteration loads a whole scene untimed, so a few are enough.
BENCHMARK(BM_JunkSceneFramesAfterLoad)->Arg(10000)->Arg(100000)->Iterations(3)->Unit(benchmark::kMillisecond);

// Quitting: the quit save, unloading (disposing the services) and destroying every object.
void BM_JunkSceneQuit(benchmark::State& state) {
  Log::SetConsoleEnabled(false);
  const std::string& path = ScenePath(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    Loaded loaded(path);
    state.ResumeTiming();
    loaded.Quit();
  }
}
BENCHMARK(BM_JunkSceneQuit)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// One copy of the bundled grass junk (named materials, clips, effects) made during play,
// with its components awakened; 0 is the bundled scene.
void BM_JunkTemplateCopy(benchmark::State& state) {
  Log::SetConsoleEnabled(false);
  static std::map<int, std::unique_ptr<Loaded>> scenes;
  const int junk = static_cast<int>(state.range(0));
  auto& loaded = scenes[junk];
  if (!loaded) loaded = std::make_unique<Loaded>(ScenePath(junk));
  const Prefab* prefab = loaded->file->FindTemplate("Junk.Grass");
  if (!prefab) {
    state.SkipWithError("no Junk.Grass template");
    return;
  }
  Scene& scene = *loaded->scene;
  for (auto _ : state) {
    GameObject& copy = scene.Instantiate(*prefab);
    benchmark::DoNotOptimize(&copy);
    state.PauseTiming();
    scene.DestroyImmediate(copy);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_JunkTemplateCopy)->Arg(0)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
