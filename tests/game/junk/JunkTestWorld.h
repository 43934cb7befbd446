#pragma once
// A small main scene built in code: the scene-wide installer, a location, scripted input,
// a tools table, a hero standing at the origin that cannot be pushed about (its body's
// position is frozen, so an intention to move changes nothing but the intention), and
// helpers to add junk. Frames run at a fixed step chosen per test.
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/di/Context.h"
#include "engine/haptics/RecordingHapticsDevice.h"
#include "engine/input/InputState.h"
#include "engine/physics/Rigidbody.h"
#include "game/root/HeroInstaller.h"
#include "game/root/JunkInstaller.h"
#include "game/root/MainSceneInstaller.h"
#include "game/hero/CharacterAnimationController.h"
#include "game/hero/Hero.h"
#include "game/hero/HeroToolsDataSet.h"
#include "game/hero/Location.h"
#include "game/hero/MovementMechanic.h"
#include "game/hero/PlayerInput.h"
#include "game/junk/InteractiveJunk.h"
#include "game/junk/Junk.h"
#include "game/persistence/Profile.h"
#include "game/persistence/SceneSaveHandler.h"
#include "game/services/HapticFeedbackService.h"

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

namespace shelter::game::testing {

struct ToolDps {
  HeroToolTypeId tool;
  float dps;
};

// A fresh empty folder per call, removed with the object.
class TempFolder {
 public:
  explicit TempFolder(const std::string& tag) {
    static int counter = 0;
    path_ = std::filesystem::temp_directory_path() /
            ("shelter-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  std::string path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

class JunkWorld {
 public:
  // Every tool at level 0, with the damage per second given here (others deal 1).
  static constexpr std::initializer_list<ToolDps> kDefaultTools{
      {HeroToolTypeId::Hand, 1.f},   {HeroToolTypeId::Axe, 2.f},      {HeroToolTypeId::Scythe, 3.f},
      {HeroToolTypeId::Spade, 3.f},  {HeroToolTypeId::Chainsaw, 4.f}, {HeroToolTypeId::Pickaxe, 5.f},
      {HeroToolTypeId::Saw, 6.f}};

  explicit JunkWorld(std::string dataPath) : haptics_(recorder) {
    app.persistentDataPath = std::move(dataPath);
    HapticFeedbackService::Initialize();
  }
  ~JunkWorld() { scene.reset(); }

  // Builds the scene; `build` adds the test's objects (junk, activators) while the
  // lifecycle is suspended, after the hero.
  Scene& Start(const std::function<void(JunkWorld&)>& build = {}, std::initializer_list<ToolDps> tools = kDefaultTools) {
    scene = std::make_unique<Scene>(app);
    context = StartMainScene(*scene, [&] {
      GameObject& root = scene->CreateObject("SceneContext");
      root.AddComponent<SceneContext>();
      auto& installer = root.AddComponent<MainSceneInstaller>();
      auto& table = scene->CreateObject("Tools").AddComponent<HeroToolsDataSet>();
      for (const ToolDps& t : tools) table.toolGroups.push_back({t.tool, {HeroToolInfo{nullptr, t.dps}}});
      installer.heroToolsDataSet = &table;
      scene->CreateObject("Location").AddComponent<Location>();
      scene->CreateObject("Input").AddComponent<PlayerInput>();
      BuildHero();
      if (build) build(*this);
    });
    return *scene;
  }

  // A junk object with its own sub-container; `fill` adds interactions and companions.
  Junk& AddJunk(const std::string& name, glm::vec3 position, float maxHp = 10.f,
                const std::function<void(GameObject&, InteractiveJunk&)>& fill = {}, GameObject* parent = nullptr) {
    GameObject& object = scene->CreateObject(name, parent);
    object.transform().SetPosition(position);
    object.AddComponent<GameObjectContext>();
    object.AddComponent<JunkInstaller>();
    auto& junk = object.AddComponent<Junk>();
    junk.maxHp = maxHp;
    junk.guid = name;
    auto& interactive = object.AddComponent<InteractiveJunk>();
    if (fill) fill(object, interactive);
    return junk;
  }

  void Frame() { scene->Frame(dt); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  void Steer(bool held) { scene->System<InputState>().SetKey(Key::Right, held); }

  Profile& profile() const { return context->container()->Resolve<Profile>(); }
  template <class T>
  T& Resolve() const {
    return context->container()->Resolve<T>();
  }
  // The quit path of the runner: the save is written, then the scene goes.
  void QuitAndTearDown() {
    app.NotifyQuit();
    scene.reset();
  }

  Application app;
  RecordingHapticsDevice recorder;
  std::unique_ptr<Scene> scene;
  SceneContext* context = nullptr;
  Hero* hero = nullptr;
  AnimationPlayer* heroPlayer = nullptr;
  float dt = 0.125f;

 private:
  void BuildHero() {
    GameObject& object = scene->CreateObject("Hero");
    object.AddComponent<GameObjectContext>();
    object.AddComponent<HeroInstaller>();
    auto& body = object.AddComponent<Rigidbody>();
    body.useGravity = false;
    body.constraints = kFreezeAll;
    heroPlayer = &object.AddComponent<AnimationPlayer>();
    heroPlayer->playAutomatically = false;
    auto& animation = object.AddComponent<CharacterAnimationController>();
    animation.animationPlayer = heroPlayer;
    object.AddComponent<MovementMechanic>();
    hero = &object.AddComponent<Hero>();
  }

  ScopedHapticsDevice haptics_;
};

inline std::shared_ptr<const AnimationClip> WorkClip(float length) {
  return std::make_shared<const AnimationClip>("Work", length, WrapMode::Loop);
}

}  // namespace shelter::game::testing
