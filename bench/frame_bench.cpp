// One frame of a scene with 10,000 active objects, each with one updating component:
// time per frame and heap allocations per steady frame; and the scene's teardown.
#include "engine/core/Scene.h"
#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace shelter;

class Spinner final : public Component {
 public:
  void Update() override {
    angle += speed * scene().time().deltaTime();
    if (angle > 360.f) angle -= 360.f;
  }
  float angle = 0.f;
  float speed = 90.f;
};

void BM_Frame10kUpdatingObjects(benchmark::State& state) {
  Application app;
  Scene scene(app);
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) scene.CreateObject("o").AddComponent<Spinner>();
  for (int i = 0; i < 3; ++i) scene.Frame(1.f / 60.f);  // starts and warm-up

  const std::uint64_t before = bench::AllocationCount();
  std::uint64_t frames = 0;
  for (auto _ : state) {
    scene.Frame(1.f / 60.f);
    ++frames;
  }
  const std::uint64_t allocations = bench::AllocationCount() - before;
  state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
  state.counters["objects"] = count;
}
BENCHMARK(BM_Frame10kUpdatingObjects)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Closing a scene of 10,000 objects (quitting a large shelter): must grow linearly with
// the object count, not with its square.
void BM_TearDownObjects(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    Application app;
    auto scene = std::make_unique<Scene>(app);
    for (int i = 0; i < count; ++i) scene->CreateObject("o").AddComponent<Spinner>();
    scene->Frame(1.f / 60.f);
    state.ResumeTiming();
    scene.reset();
  }
  state.counters["objects"] = count;
}
BENCHMARK(BM_TearDownObjects)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
