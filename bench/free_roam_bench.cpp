// One frame of free roaming in a shelter littered with junk: a hero walking to and fro while
// 10,000 junk and 1,000 world-control activators are registered with its location (a run
// in which he did not walk fails; this scene has no tutorial to hold him). Each
// frame the hero's free roaming weighs every registered object; every junk, outline and
// activator runs its frame step; the one control near the hero is placed on screen.
// Reports time per frame and heap allocations per steady frame; the frames in which the
// save store writes its 45-second autosave (it gathers and serialises every record) are
// counted apart, as they are no steady frame.
#include "engine/animation/AnimationPlayer.h"
#include "engine/camera/Camera.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/di/Context.h"
#include "engine/input/InputState.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGroup.h"
#include "game/buildings/InteractiveObjectPlaceholder.h"
#include "game/buildings/NiceUIWorldControlPanel.h"
#include "game/buildings/SimpleUiControl.h"
#include "game/buildings/UIInteractiveObjectActivator.h"
#include "game/buildings/WorldControlsContainer.h"
#include "game/core/HeroInstaller.h"
#include "game/core/JunkInstaller.h"
#include "game/core/MainSceneInstaller.h"
#include "game/hero/CharacterAnimationController.h"
#include "game/hero/Hero.h"
#include "game/hero/HeroToolsDataSet.h"
#include "game/hero/Location.h"
#include "game/hero/MovementMechanic.h"
#include "game/hero/PlayerInput.h"
#include "game/junk/InteractiveJunk.h"
#include "game/junk/InteractiveJunkOutline.h"
#include "game/junk/Junk.h"
#include "game/junk/SimpleHeroJunkInteraction.h"
#include "support/AutosaveFrames.h"
#include "support/BenchMain.h"
#include "support/PlayStart.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <utility>
#include <memory>
#include <string>

namespace {

using namespace shelter;
using namespace shelter::game;

constexpr float kFrame = 1.f / 60.f;
constexpr float kSpacing = 4.f;
// The hero turns round this often, so he stays among the junk and controls near his start.
constexpr int kTurnFrames = 90;

void BuildHero(Scene& scene) {
  GameObject& object = scene.CreateObject("Hero");
  object.AddComponent<GameObjectContext>();
  object.AddComponent<HeroInstaller>();
  auto& body = object.AddComponent<Rigidbody>();
  body.useGravity = false;
  body.constraints = kFreezeRotationX | kFreezeRotationZ;
  auto& player = object.AddComponent<AnimationPlayer>();
  object.AddComponent<CharacterAnimationController>().animationPlayer = &player;
  object.AddComponent<MovementMechanic>();
  object.AddComponent<Hero>();
}

// A square grid of `count` points `kSpacing` apart, centred on `offset`.
glm::vec3 GridPoint(int index, int count, glm::vec3 offset) {
  const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
  const float half = static_cast<float>(side) * kSpacing / 2.f;
  return offset + glm::vec3(static_cast<float>(index % side) * kSpacing - half, 0.f,
                            static_cast<float>(index / side) * kSpacing - half);
}

void BuildJunk(Scene& scene, int index, int count) {
  GameObject& object = scene.CreateObject("Junk" + std::to_string(index));
  object.isStatic = true;  // placed junk never moves
  object.transform().SetPosition(GridPoint(index, count, {1.f, 0.f, 0.f}));
  object.AddComponent<GameObjectContext>();
  object.AddComponent<JunkInstaller>();
  object.AddComponent<Junk>().guid = "junk-" + std::to_string(index);
  auto& interactive = object.AddComponent<InteractiveJunk>();
  auto& work = object.AddComponent<SimpleHeroJunkInteraction>();
  work.tool = static_cast<HeroToolTypeId>(index % 7);
  interactive.heroInteractions.push_back(&work);
  GameObject& model = scene.CreateObject("Model", &object);
  auto& outline = model.AddComponent<Outline>();
  outline.SetEnabled(false);
  auto& watcher = object.AddComponent<InteractiveJunkOutline>();
  watcher.interactiveJunk = &interactive;
  watcher.outlinable = &outline;
}

void BuildActivator(Scene& scene, int index, int count, const Prefab& control) {
  GameObject& object = scene.CreateObject("Place" + std::to_string(index));
  object.isStatic = true;
  object.transform().SetPosition(GridPoint(index, count, {2.f, 0.f, 2.f}));
  object.AddComponent<InteractiveObjectPlaceholder>().uiControlPrefab = &control;
  object.AddComponent<UIInteractiveObjectActivator>();
}

// The shelter is loaded once per process, as a game loads its scene once: rebuilding it for
// every benchmark run would hand out the components' recycled slots in scrambled order.
class FreeRoamWorld {
 public:
  FreeRoamWorld(int junkCount, int activatorCount)
      : data(std::filesystem::temp_directory_path() / "shelter-free-roam-bench"),
        control{"Sign", [](GameObject& o) {
                  o.AddComponent<RectTransform>();
                  o.AddComponent<UIGroup>();
                  auto& panel = o.AddComponent<NiceUIWorldControlPanel>();
                  o.AddComponent<SimpleUiControl>().panelAnimation = &panel;
                }} {
    std::filesystem::create_directories(data);
    app.persistentDataPath = data.string();
    scene = std::make_unique<Scene>(app);
    SceneContext* context = StartMainScene(*scene, [&] { Build(junkCount, activatorCount); });
    autosaves.Watch(*context);
    scene->System<InputState>().SetKey(Key::Right, true);
    for (int i = 0; i < 60; ++i) scene->Frame(kFrame);  // starts; the near control fades in
  }
  ~FreeRoamWorld() {
    scene.reset();
    std::filesystem::remove_all(data);
  }

  std::size_t Registered() const { return scene->FindObjectOfType<Location>()->TouchInteractiveObjects().size(); }

  std::filesystem::path data;
  CodePrefab control;
  Application app;
  std::unique_ptr<Scene> scene;
  bench::AutosaveFrames autosaves;

 private:
  void Build(int junkCount, int activatorCount) {
    GameObject& root = scene->CreateObject("SceneContext");
    root.AddComponent<SceneContext>();
    auto& installer = root.AddComponent<MainSceneInstaller>();
    auto& tools = scene->CreateObject("Tools").AddComponent<HeroToolsDataSet>();
    for (int t = 0; t < 7; ++t)
      tools.toolGroups.push_back({static_cast<HeroToolTypeId>(t), {HeroToolInfo{nullptr, 1.f + static_cast<float>(t)}}});
    installer.heroToolsDataSet = &tools;
    scene->CreateObject("Location").AddComponent<Location>();
    scene->CreateObject("Input").AddComponent<PlayerInput>();
    GameObject& canvas = scene->CreateObject("WorldControls");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<WorldControlsContainer>();
    GameObject& eye = scene->CreateObject("Camera");
    eye.transform().SetPosition({0.f, 12.f, -12.f});
    eye.transform().LookAt({0.f, 0.f, 0.f});
    eye.AddComponent<Camera>().isMain = true;
    BuildHero(*scene);
    for (int i = 0; i < junkCount; ++i) BuildJunk(*scene, i, junkCount);
    for (int i = 0; i < activatorCount; ++i) BuildActivator(*scene, i, activatorCount, control);
  }
};

// Built once per size; main() tears them down while the engine's own statics still live.
std::map<std::pair<int, int>, std::unique_ptr<FreeRoamWorld>>& Worlds() {
  static std::map<std::pair<int, int>, std::unique_ptr<FreeRoamWorld>> worlds;
  return worlds;
}

void BM_FreeRoamFrame(benchmark::State& state) {
  Log::SetConsoleLevel(LogLevel::Error);
  auto& worlds = Worlds();
  const std::pair<int, int> size{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
  auto& slot = worlds[size];
  if (!slot) slot = std::make_unique<FreeRoamWorld>(size.first, size.second);
  FreeRoamWorld& world = *slot;
  Scene& scene = *world.scene;

  bench::HeroWalk walk;
  walk.Start(scene);
  auto& input = scene.System<InputState>();
  int frame = 0;
  const auto walkingFrame = [&] {
    if (++frame % kTurnFrames == 0) {
      const bool right = (frame / kTurnFrames) % 2 == 0;
      input.SetKey(Key::Right, right);
      input.SetKey(Key::Left, !right);
    }
    scene.Frame(kFrame);
  };
  world.autosaves.Measure(state, [&] {
    walkingFrame();
    walk.Step();
  });
  walk.Finish(state, kFrame, walkingFrame);
  state.counters["registered"] = static_cast<double>(world.Registered());
}
BENCHMARK(BM_FreeRoamFrame)->Args({10000, 1000})->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return shelter::bench::RunBenchmarks(argc, argv, [] { Worlds().clear(); });
}
