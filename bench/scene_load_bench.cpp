// Loading scenes: the bundled shelter from its file to the end of its first frame, and a
// generated scene of 10,000 junk-like objects copied from one template with overrides.
#include "app/AppPaths.h"
#include "app/Registration.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/di/Context.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneFile.h"
#include "game/core/GameStartup.h"
#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <filesystem>

namespace {

using namespace shelter;

// Stands in for a junk object's editor-set data until the junk subsystem registers its own.
class BenchJunk final : public Component {
 public:
  float maxHp = 10.f;
  int junkResourceAmount = 1;
  float interactDistance = 1.5f;
  std::string guid;
  GameObject* model = nullptr;
  std::vector<GameObject*> heroInteractions;
};

std::string DataFolder() {
  const auto dir = std::filesystem::temp_directory_path() / "shelter-scene-load-bench";
  std::filesystem::create_directories(dir);
  return dir.string();
}

void BM_BundledSceneToFirstFrame(benchmark::State& state) {
  Log::SetConsoleEnabled(false);
  const std::string path = app::DefaultScenePath();
  const std::string data = DataFolder();
  for (auto _ : state) {
    Application application;
    application.persistentDataPath = data;
    Scene scene(application);
    game::OnProcessStart(scene);
    const auto file = SceneFile::Load(app::SharedRegistry(), path);
    StartMainScene(scene, [&] { file->Build(scene); });
    scene.Frame(1.f / 60.f);
    benchmark::DoNotOptimize(scene.rootCount());
    state.PauseTiming();
    application.NotifyQuit();
    scene.UnloadMain();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BundledSceneToFirstFrame)->Unit(benchmark::kMillisecond);

std::string GeneratedScene(int count) {
  std::string text = R"({ "templates": { "Junk": {
      "name": "Junk",
      "components": [{ "type": "BenchJunk", "maxHp": 10, "model": "Model", "heroInteractions": ["Hand", "Axe"] }],
      "children": [{ "name": "Model", "scale": [1, 0.5, 1] }, { "name": "Hand" }, { "name": "Axe" }] } },
    "objects": [{ "name": "Junk", "children": [)";
  for (int i = 0; i < count; ++i) {
    text += fmt::format(R"({}{{ "template": "Junk", "name": "Junk {}", "position": [{}, 0, {}], )"
                        R"("set": {{ "BenchJunk": {{ "guid": "junk-{:05}", "maxHp": {} }} }} }})",
                        i ? ",\n" : "\n", i, i % 100, i / 100, i, 5 + i % 7);
  }
  return text + "]}]}";
}

void BM_TenThousandJunkFromOneTemplate(benchmark::State& state) {
  Log::SetConsoleEnabled(false);
  ComponentRegistry registry;
  app::RegisterComponents(registry);
  registry.Add<BenchJunk>()
      .Field("maxHp", &BenchJunk::maxHp)
      .Field("junkResourceAmount", &BenchJunk::junkResourceAmount)
      .Field("interactDistance", &BenchJunk::interactDistance)
      .SaveGuid("guid", &BenchJunk::guid)
      .Field("model", &BenchJunk::model)
      .Field("heroInteractions", &BenchJunk::heroInteractions);
  const int count = static_cast<int>(state.range(0));
  const std::string text = GeneratedScene(count);
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    Application application;
    auto scene = std::make_unique<Scene>(application);
    const std::uint64_t before = bench::AllocationCount();
    const auto file = SceneFile::Parse(registry, text, "generated.json");
    const auto built = file->Build(*scene);
    allocations = bench::AllocationCount() - before;
    benchmark::DoNotOptimize(built.roots.size());
    state.PauseTiming();
    scene.reset();
    state.ResumeTiming();
  }
  state.counters["objects"] = count * 4.0;
  state.counters["allocs/object"] = static_cast<double>(allocations) / (count * 4.0);
}
BENCHMARK(BM_TenThousandJunkFromOneTemplate)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
