// The debug drawing while it is on: a frame of the bundled shelter with every gizmo source
// asked for its shapes, and a frame of 1,000 sources (a group zone's worth each: a sphere,
// two lines and a box). Reports time per frame, shapes queued and heap allocations per
// steady frame, which should be none: the queue keeps its storage between frames.
#include "app/AppPaths.h"
#include "app/Registration.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/di/Context.h"
#include "engine/render/DebugDraw.h"
#include "engine/scene/SceneFile.h"
#include "game/root/GameStartup.h"
#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using namespace shelter;

constexpr float kFrame = 1.f / 60.f;

class ZoneLikeGizmo final : public Component, public GizmoSource {
 public:
  void OnEnable() override { scene().System<DebugDraw>().Add(*this); }
  void OnDisable() override { scene().System<DebugDraw>().Remove(*this); }
  void DrawGizmos(DebugDraw& draw) override {
    const glm::vec3 at = transform().position();
    draw.DrawWireSphere(at, 5.f, Color(0.f, 0.f, 1.f));
    draw.DrawLine(at, at + glm::vec3(1.f, 0.f, 0.f), Color::Red());
    draw.DrawLine(at, at + glm::vec3(0.f, 0.f, 1.f), Color(0.f, 0.f, 1.f));
    draw.DrawWireBox(at, glm::vec3(10.f), Color::Green());
  }
};

std::size_t Shapes(const DebugDraw& d) { return d.lines().size() + d.spheres().size() + d.boxes().size(); }

// The measured frames, with the allocations they make per frame.
void MeasureFrames(benchmark::State& state, Scene& scene) {
  const std::uint64_t before = bench::AllocationCount();
  std::uint64_t frames = 0;
  for (auto _ : state) {
    scene.Frame(kFrame);
    ++frames;
  }
  state.counters["allocs/frame"] = static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
}

void BM_BundledShelterFrameWithDebugDrawing(benchmark::State& state) {
  Log::SetConsoleEnabled(false);
  const auto data = std::filesystem::temp_directory_path() / "shelter-debug-draw-bench";
  std::filesystem::create_directories(data);
  Application application;
  application.persistentDataPath = data.string();
  Scene scene(application);
  game::OnProcessStart(scene);
  const auto file = SceneFile::Load(app::SharedRegistry(), app::DefaultScenePath());
  StartMainScene(scene, [&] { file->Build(scene); });
  DebugDraw& draw = scene.System<DebugDraw>();
  draw.SetEnabled(state.range(0) != 0);
  for (int i = 0; i < 120; ++i) scene.Frame(kFrame);
  MeasureFrames(state, scene);
  state.counters["shapes"] = static_cast<double>(Shapes(draw));
  state.counters["sources"] = static_cast<double>(draw.sourceCount());
  application.NotifyQuit();
  scene.UnloadMain();
}
// Fewer than 45 seconds of game time, so no autosave falls inside the measured frames.
// 0: drawing off, for comparison; 1: on.
BENCHMARK(BM_BundledShelterFrameWithDebugDrawing)->Arg(0)->Arg(1)->Iterations(2000)->Unit(benchmark::kMicrosecond);

void BM_ThousandGizmoSources(benchmark::State& state) {
  Log::SetConsoleEnabled(false);
  Application application;
  Scene scene(application);
  for (int i = 0; i < 1000; ++i) {
    GameObject& o = scene.CreateObject("Zone");
    o.transform().SetPosition({static_cast<float>(i % 32) * 3.f, 0.f, static_cast<float>(i / 32) * 3.f});
    o.AddComponent<ZoneLikeGizmo>();
  }
  DebugDraw& draw = scene.System<DebugDraw>();
  draw.SetEnabled(state.range(0) != 0);
  for (int i = 0; i < 10; ++i) scene.Frame(kFrame);
  MeasureFrames(state, scene);
  state.counters["shapes"] = static_cast<double>(Shapes(draw));
}
// 0: drawing off (the sources cost nothing), 1: on.
BENCHMARK(BM_ThousandGizmoSources)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
