// One frame of the engine services the shelter leans on hardest: 200 dynamic bodies
// resting and sliding on a floor, 1,000 running tweens and 100 animated characters (an
// animation player each, cross-fading between two looping clips of three tracks).
// Reports the time per frame and the allocations per steady frame (counter "allocs").
#include "support/AllocationCounter.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace shelter {
namespace {

constexpr int kBodies = 200;
constexpr int kTweens = 1000;
constexpr int kCharacters = 100;
constexpr float kFrame = 1.f / 60.f;

std::shared_ptr<AnimationClip> CharacterClip(const char* name, float swing) {
  auto clip = std::make_shared<AnimationClip>(name, 1.f, WrapMode::Loop);
  for (int k = 0; k <= 4; ++k) {
    const float t = static_cast<float>(k) * 0.25f;
    const float s = (k % 2 == 0 ? 1.f : -1.f) * swing;
    clip->AddRotationKey("Body/ArmL", t, EulerToQuat({s, 0.f, 0.f}));
    clip->AddRotationKey("Body/ArmR", t, EulerToQuat({-s, 0.f, 0.f}));
    clip->AddPositionKey("Body", t, {0.f, 0.05f * static_cast<float>(k % 2), 0.f});
  }
  return clip;
}

struct World {
  Application app;
  Scene scene{app};
  std::vector<AnimationPlayer*> players;
  std::shared_ptr<AnimationClip> idle = CharacterClip("idle", 5.f);
  std::shared_ptr<AnimationClip> run = CharacterClip("run", 40.f);

  explicit World(int parts = 7) {
    Log::SetConsoleLevel(LogLevel::Warning);
    GameObject& floor = scene.CreateObject("Floor");
    floor.transform().SetPosition({0.f, -0.5f, 0.f});
    floor.AddComponent<BoxCollider>().size = {200.f, 1.f, 200.f};
    for (int i = 0; i < ((parts & 1) ? kBodies : 0); ++i) {
      GameObject& crate = scene.CreateObject("Crate" + std::to_string(i));
      crate.transform().SetPosition({static_cast<float>(i % 20) * 2.f, 0.5f + static_cast<float>(i / 100), static_cast<float>(i / 20) * 2.f});
      crate.AddComponent<BoxCollider>();
      crate.AddComponent<Rigidbody>().SetVelocity({0.5f, 0.f, 0.f});
    }
    for (int i = 0; i < ((parts & 4) ? kCharacters : 0); ++i) {
      GameObject& hero = scene.CreateObject("Character" + std::to_string(i));
      GameObject& body = scene.CreateObject("Body", &hero);
      scene.CreateObject("ArmL", &body);
      scene.CreateObject("ArmR", &body);
      auto& player = hero.AddComponent<AnimationPlayer>();
      player.AddClip(idle);
      player.AddClip(run);
      player.CrossFade(idle, 0.25f);
      players.push_back(&player);
    }
    GameObject& props = scene.CreateObject("Props");
    for (int i = 0; i < ((parts & 2) ? kTweens : 0); ++i) {
      GameObject& prop = scene.CreateObject("Prop", &props);
      Transform& t = prop.transform();
      switch (i % 4) {
        case 0: tween::Move(t, {1.f, 2.f, 3.f}, 1.f + static_cast<float>(i % 7) * 0.1f).SetLoops(-1, LoopType::Yoyo); break;
        case 1: tween::Scale(t, 1.5f, 0.7f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::OutBounce); break;
        case 2: tween::Rotate(t, {0.f, 180.f, 0.f}, 2.f).SetLoops(-1, LoopType::Restart).SetEase(Ease::InOutSine); break;
        default: tween::ShakeRotation(t, 3.f, {2.f, 2.f, 2.f}, 60, 90.f, false).SetLoops(-1); break;
      }
    }
  }

  // Every character changes its mind now and then, as the hero does between moving and
  // standing still.
  void Steer(std::uint64_t frame) {
    for (std::size_t i = 0; i < players.size(); ++i)
      if ((frame + i) % 90 == 0) players[i]->CrossFade(((frame / 90) % 2) ? run : idle, 0.25f);
  }
};

void BM_EngineServicesFrame(benchmark::State& state) {
  World world(static_cast<int>(state.range(0)));
  std::uint64_t frame = 0;
  // Warm up: first runs resolve clip tracks, fill the physics world and size the lists.
  for (; frame < 240; ++frame) {
    world.Steer(frame);
    world.scene.Frame(kFrame);
  }
  const std::uint64_t before = bench::AllocationCount();
  std::uint64_t frames = 0;
  for (auto _ : state) {
    world.Steer(frame++);
    world.scene.Frame(kFrame);
    ++frames;
  }
  const std::uint64_t allocations = bench::AllocationCount() - before;
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(frames));
  state.counters["tweens"] = static_cast<double>(tween::SystemOf(world.scene).playingCount());
}
// Argument: which parts run (1 bodies, 2 tweens, 4 characters); 7 is the whole frame.
BENCHMARK(BM_EngineServicesFrame)->Arg(7)->Arg(1)->Arg(2)->Arg(4)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace shelter

BENCHMARK_MAIN();
