// Frames of generated shelters with 1,000 to 100,000 more junk copied from the bundled
// junk templates (support/JunkScene.h), played past the first-run tutorial
// (support/PlayStart.h): the hero idle in its clearing, and the hero walking to and fro
// past the junk (a walking run in which he did not move fails). A frame should cost what is near the hero, not what
// the whole scene holds. Reports time per frame and heap allocations per steady frame;
// the frames in which the 45-second autosave gathers and writes every record are counted
// apart, as they are no steady frame.
#include "app/AppPaths.h"
#include "app/Registration.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/di/Context.h"
#include "engine/input/InputState.h"
#include "engine/scene/SceneFile.h"
#include "game/core/GameStartup.h"
#include "game/hero/Location.h"
#include "support/AutosaveFrames.h"
#include "support/BenchMain.h"
#include "support/JunkScene.h"
#include "support/PlayStart.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace {

using namespace shelter;

constexpr float kFrame = 1.f / 60.f;
// The walking hero turns round this often, so it stays among the junk near its start.
constexpr int kTurnFrames = 90;

std::string Folder(const char* name) {
  const auto dir = std::filesystem::temp_directory_path() / "shelter-junk-scene-bench" / name;
  std::filesystem::create_directories(dir);
  return dir.string();
}

// One loaded scene per junk count, kept for the process as a game keeps its scene.
class JunkWorld {
 public:
  explicit JunkWorld(int junk) : data(Folder(("data-" + std::to_string(junk)).c_str())) {
    std::filesystem::remove_all(data);
    const std::string scenePath = bench::WriteJunkScene(junk, Folder("scenes"));
    bench::SeedPastTutorial(scenePath, data);
    app.persistentDataPath = data;
    scene = std::make_unique<Scene>(app);
    game::OnProcessStart(*scene);
    file = SceneFile::Load(app::SharedRegistry(), scenePath);
    SceneContext* context = StartMainScene(*scene, [&] { file->Build(*scene); });
    autosaves.Watch(*context);
    autosaves.cpuClock = true;  // the 100k autosave's cost, away from a busy machine's noise
    for (int i = 0; i < 60; ++i) scene->Frame(kFrame);
  }
  ~JunkWorld() {
    app.NotifyQuit();
    scene->UnloadMain();
    scene.reset();
  }

  void SetWalking(bool walking) {
    auto& input = scene->System<InputState>();
    input.SetKey(Key::Right, walking);
    input.SetKey(Key::Left, false);
    walkingFrames = 0;
    this->walking = walking;
  }

  void Frame() {
    if (walking && ++walkingFrames % kTurnFrames == 0) {
      auto& input = scene->System<InputState>();
      const bool right = (walkingFrames / kTurnFrames) % 2 == 0;
      input.SetKey(Key::Right, right);
      input.SetKey(Key::Left, !right);
    }
    scene->Frame(kFrame);
  }

  std::string data;
  Application app;
  std::unique_ptr<Scene> scene;
  std::unique_ptr<SceneFile> file;
  bench::AutosaveFrames autosaves;
  bool walking = false;
  int walkingFrames = 0;
};

// One world per size, kept between the idle and walking runs: building a large one is the
// costly part. main() tears them down while the engine's own statics still live.
std::map<int, std::unique_ptr<JunkWorld>>& Worlds() {
  static std::map<int, std::unique_ptr<JunkWorld>> worlds;
  return worlds;
}

void BM_JunkSceneFrame(benchmark::State& state) {
  Log::SetConsoleEnabled(false);
  auto& worlds = Worlds();
  const int junk = static_cast<int>(state.range(0));
  auto& slot = worlds[junk];
  if (!slot) slot = std::make_unique<JunkWorld>(junk);
  JunkWorld& world = *slot;
  const bool walking = state.range(1) != 0;
  world.SetWalking(walking);
  for (int i = 0; i < 10; ++i) world.Frame();

  bench::HeroWalk walk;
  walk.Start(*world.scene);
  world.autosaves.Measure(state, [&] {
    world.Frame();
    walk.Step();
  });
  if (walking) walk.Finish(state, kFrame, [&] { world.Frame(); });
  const auto* location = world.scene->FindObjectOfType<game::Location>();
  state.counters["registered"] = location ? static_cast<double>(location->TouchInteractiveObjects().size()) : 0.0;
}
// Arguments: more junk, hero walking (1) or idle (0, no check that he moves).
BENCHMARK(BM_JunkSceneFrame)
    ->ArgsProduct({{1000, 10000, 100000}, {0, 1}})
    ->ArgNames({"junk", "walking"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return shelter::bench::RunBenchmarks(argc, argv, [] { Worlds().clear(); });
}
