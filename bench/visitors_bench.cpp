// Frames of 200 visitors, copied from the bundled "Visitor" template, strolling over a
// point graph of 500 points (a 25 x 20 grid, each point joined to its neighbours) while
// 100 buildings, each owning 3 of the points, are built one after another. Each frame
// every visitor and its path agent run their step, its animation player poses it, and
// visitors without a target search the graph for one.
// Reports time per frame and heap allocations per steady frame; a frame in which a
// building is built (it shows the building and opens its points to the network) is
// counted apart.
#include "app/AppPaths.h"
#include "app/Registration.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/navigation/PathAgent.h"
#include "engine/navigation/PointGraph.h"
#include "engine/scene/SceneFile.h"
#include "game/buildings/Building.h"
#include "game/levels/Visitor.h"
#include "game/levels/VisitorPathPoint.h"
#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace shelter;
using namespace shelter::game;

constexpr float kFrame = 1.f / 60.f;
constexpr int kColumns = 25;
constexpr int kRows = 20;
constexpr int kPoints = kColumns * kRows;
constexpr int kBuildings = 100;
constexpr int kPointsPerBuilding = 3;
constexpr int kVisitors = 200;
constexpr float kSpacing = 2.f;
// A building goes up this often, so all 100 stand after about 50 seconds of play.
constexpr int kBuildEvery = 30;

class VisitorsWorld {
 public:
  VisitorsWorld() {
    file = SceneFile::Load(app::SharedRegistry(), app::DefaultScenePath());
    scene = std::make_unique<Scene>(app);
    scene->random().Seed(1);
    scene->SuspendLifecycle();
    scene->Instantiate(*file->FindTemplate("Animals.Library"));

    std::vector<Building*> owners;
    for (int b = 0; b < kBuildings; ++b) {
      auto& building = scene->CreateObject("Building " + std::to_string(b)).AddComponent<Building>();
      building.guid = "building-" + std::to_string(b);
      buildings.push_back(&building);
    }
    GameObject& points = scene->CreateObject("Points");
    auto& graph = scene->CreateObject("Graph").AddComponent<PointGraph>();
    graph.root = &points;
    std::vector<GameObject*> grid;
    for (int i = 0; i < kPoints; ++i) {
      GameObject& o = scene->CreateObject("Point " + std::to_string(i), &points);
      o.transform().SetPosition({static_cast<float>(i % kColumns) * kSpacing, 0.f, static_cast<float>(i / kColumns) * kSpacing});
      auto& point = o.AddComponent<VisitorPathPoint>();
      // Every fifth point is a free one; the others belong to the buildings in turn.
      const int owned = i - i / 5 - 1;
      if (i % 5 != 0 && owned < kBuildings * kPointsPerBuilding) point.building = buildings[static_cast<std::size_t>(owned / kPointsPerBuilding)];
      grid.push_back(&o);
    }
    for (int i = 0; i < kPoints; ++i) {
      if (i % kColumns + 1 < kColumns) graph.connections.push_back({grid[static_cast<std::size_t>(i)], grid[static_cast<std::size_t>(i + 1)]});
      if (i + kColumns < kPoints) graph.connections.push_back({grid[static_cast<std::size_t>(i)], grid[static_cast<std::size_t>(i + kColumns)]});
    }
    const auto& visitorTemplate = *file->FindTemplate("Visitor");
    for (int v = 0; v < kVisitors; ++v) {
      const int at = (v * 5) % kPoints;  // on the free points
      GameObject& o = scene->Instantiate(visitorTemplate);
      o.transform().SetPosition(grid[static_cast<std::size_t>(at)]->transform().position());
      o.GetComponent<Visitor>()->startPoint = grid[static_cast<std::size_t>(at)]->GetComponent<VisitorPathPoint>();
    }
    scene->ResumeLifecycle();
    for (int i = 0; i < 120; ++i) scene->Frame(kFrame);
  }

  // True when this frame built a building.
  bool Frame() {
    bool built = false;
    if (++frames % kBuildEvery == 0 && next < buildings.size()) {
      buildings[next++]->Build();
      built = true;
    }
    scene->Frame(kFrame);
    return built;
  }

  Application app;
  std::unique_ptr<SceneFile> file;
  std::unique_ptr<Scene> scene;
  std::vector<Building*> buildings;
  std::size_t next = 0;
  std::uint64_t frames = 0;
};

void BM_VisitorsFrame(benchmark::State& state) {
  Log::SetConsoleEnabled(false);
  VisitorsWorld world;
  std::uint64_t frames = 0, steadyAllocations = 0, buildFrames = 0, buildAllocations = 0, searches = 0;
  std::vector<PathAgent*> agents;
  world.scene->FindObjectsOfType(agents);
  for (auto _ : state) {
    const std::uint64_t before = bench::AllocationCount();
    const bool built = world.Frame();
    const std::uint64_t made = bench::AllocationCount() - before;
    ++frames;
    if (built) {
      ++buildFrames;
      buildAllocations += made;
    } else {
      steadyAllocations += made;
    }
  }
  for (const PathAgent* agent : agents) searches += agent->searchCount();
  const std::uint64_t steady = frames - buildFrames;
  state.counters["allocs_per_frame"] = steady ? static_cast<double>(steadyAllocations) / static_cast<double>(steady) : 0.0;
  state.counters["build_frames"] = static_cast<double>(buildFrames);
  state.counters["allocs_per_build"] = buildFrames ? static_cast<double>(buildAllocations) / static_cast<double>(buildFrames) : 0.0;
  state.counters["built"] = static_cast<double>(world.next);
  state.counters["searches"] = static_cast<double>(searches);
}
// 3,000 frames: the 100 buildings go up one every half second.
BENCHMARK(BM_VisitorsFrame)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
