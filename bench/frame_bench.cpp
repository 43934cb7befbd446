// One frame of a scene with 10,000 active objects, each with one updating component:
// time per frame and heap allocations per steady frame.
#include "engine/core/Scene.h"
#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>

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

}  // namespace

BENCHMARK_MAIN();
