// 1,000 more of the bundled junk (grass, garbage and crates in turn, from the bundled
// templates with their zones and cleaning visuals) all under damage at once, in the bundled
// shelter with its hero standing aside. Every frame each junk takes a hit: its dirt, its shrinking
// or breaking, its shake and its zone follow. The first hit (the crates breaking open, the
// dirt materials copied) comes before the measured frames; the hits are small enough that no
// piece breaks away while they run. Reports time per frame and heap allocations per steady
// frame; the frames in which the 45-second autosave gathers and writes every record are
// counted apart, as they are no steady frame.
#include "app/AppPaths.h"
#include "app/Registration.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/di/Context.h"
#include "engine/scene/SceneFile.h"
#include "game/root/GameStartup.h"
#include "game/junk/Junk.h"
#include "support/AutosaveFrames.h"
#include "support/BenchMain.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace shelter;

constexpr float kFrame = 1.f / 60.f;
constexpr int kJunk = 1000;
constexpr float kHit = 1e-5f;  // per frame: 0.6 of a crate's 12 health takes 60,000 frames

// The bundled shelter with `count` more junk under its Junk object, on a grid away from the
// hero, in the order grass, garbage, crate.
std::string SceneWithJunk(int count) {
  std::ifstream in(app::DefaultScenePath());
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::ordered_json scene = nlohmann::ordered_json::parse(text.str());
  // The generated file lives elsewhere: it names the bundled template files by full path.
  const std::filesystem::path scenes = std::filesystem::path(app::DefaultScenePath()).parent_path();
  for (auto& name : scene["templateFiles"]) name = (scenes / name.get<std::string>()).lexically_normal().string();
  static const char* kinds[] = {"Junk.Grass", "Junk.Garbage", "Junk.Crate"};
  for (auto& object : scene["objects"]) {
    if (object.value("name", "") != "Junk") continue;
    for (int i = 0; i < count; ++i) {
      nlohmann::ordered_json junk;
      junk["template"] = kinds[i % 3];
      junk["name"] = fmt::format("Bench {}", i);
      junk["position"] = {20.f + 3.f * static_cast<float>(i % 40), 0.f, 3.f * static_cast<float>(i / 40)};
      junk["set"]["Junk"]["guid"] = fmt::format("bench-junk-{:04}", i);
      object["children"].push_back(std::move(junk));
    }
  }
  return scene.dump();
}

class CleaningWorld {
 public:
  CleaningWorld() : data(std::filesystem::temp_directory_path() / "shelter-junk-cleaning-bench") {
    Log::SetConsoleEnabled(false);
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    app.persistentDataPath = data.string();
    scene = std::make_unique<Scene>(app);
    game::OnProcessStart(*scene);
    const std::filesystem::path scenePath = data / "cleaning.json";
    std::ofstream(scenePath) << SceneWithJunk(kJunk);
    file = SceneFile::Load(app::SharedRegistry(), scenePath.string());
    SceneContext* context = StartMainScene(*scene, [&] { file->Build(*scene); });
    autosaves.Watch(*context);
    std::vector<game::Junk*> all;
    scene->FindObjectsOfType(all);
    for (game::Junk* j : all)
      if (j->gameObject().name().starts_with("Bench ")) junk.push_back(j);
    for (int i = 0; i < 5; ++i) scene->Frame(kFrame);
    // The first hit: crates break open, dirt materials become each junk's own.
    for (game::Junk* j : junk) j->Damage(kHit);
    for (int i = 0; i < 60; ++i) Frame();
  }
  ~CleaningWorld() {
    scene.reset();
    std::filesystem::remove_all(data);
  }

  void Frame() {
    for (game::Junk* j : junk) j->Damage(kHit);
    scene->Frame(kFrame);
  }

  std::filesystem::path data;
  Application app;
  std::unique_ptr<Scene> scene;
  std::unique_ptr<SceneFile> file;
  std::vector<game::Junk*> junk;
  bench::AutosaveFrames autosaves;
};

// Built once, kept between runs as a game keeps its scene; main() tears it down while the
// engine's own statics still live.
std::unique_ptr<CleaningWorld>& World() {
  static std::unique_ptr<CleaningWorld> world;
  return world;
}

void BM_ThousandJunkUnderDamage(benchmark::State& state) {
  auto& slot = World();
  if (!slot) slot = std::make_unique<CleaningWorld>();
  CleaningWorld& world = *slot;
  world.autosaves.Measure(state, [&] { world.Frame(); });
  state.counters["junk"] = static_cast<double>(world.junk.size());
}
BENCHMARK(BM_ThousandJunkUnderDamage)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return shelter::bench::RunBenchmarks(argc, argv, [] { World().reset(); });
}
