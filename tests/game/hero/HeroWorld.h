/*
 * Builds a playable hero scene for tests and hands out direct pointers to its parts. The
 * constructor picks the data folder and makes the clips, then Start creates the scene and wires
 * the objects inside the StartMainScene callback. After that, tests drive it with Frames and read
 * state through the public members. Destroying the scene ends the run, by QuitAndTearDown or by
 * the destructor.
 */
#pragma once
// A real main scene around one hero: the scene-wide installer with a small tools table,
// the hero's own sub-container with its body, movement and animation, a PlayerInput
// driven through the input state, and a save handler above the hero.
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/di/Context.h"
#include "engine/input/InputState.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/TempFolder.h"
#include "game/root/HeroInstaller.h"
#include "game/root/MainSceneInstaller.h"
#include "game/hero/CharacterAnimationController.h"
#include "game/hero/Hero.h"
#include "game/hero/HeroToolsDataSet.h"
#include "game/hero/ITouchInteractiveObject.h"
#include "game/hero/Location.h"
#include "game/hero/MovementMechanic.h"
#include "game/hero/PlayerInput.h"
#include "game/persistence/Profile.h"
#include "game/persistence/SaveHolder.h"
#include "game/persistence/SceneSaveHandler.h"

#include <glm/geometric.hpp>

#include <functional>
#include <memory>
#include <string>

namespace shelter::game::testing {

// At this step a turn of 360 degrees per second covers 6 degrees a frame.
inline constexpr float kFrame = 1.f / 60.f;

// A touchable at a fixed point: available while the hero is strictly within its reach.
class Touchable final : public Component, public ITouchInteractiveObject {
 public:
  float reach = 2.f;
  bool available = true;
  int touches = 0;
  int untouches = 0;
  int distanceAsks = 0;

  void Inject(Injector& in) override { in(location); }
  // Registers itself only where a container gave it a location.
  void OnEnable() override {
    if (location) location->AddTouchInteractiveObject(this);
  }
  void OnDisable() override {
    if (location) location->RemoveTouchInteractiveObject(this);
  }

  float Distance(Hero& hero) override {
    ++distanceAsks;
    return glm::distance(hero.transform().position(), transform().position());
  }
  bool IsAvailable(Hero& hero) override {
    // Measures the distance itself rather than through Distance(), so distanceAsks counts only the
    // calls made to weigh this object against others.
    return available && glm::distance(hero.transform().position(), transform().position()) < reach;
  }
  void OnTouch(Hero&) override { ++touches; }
  void OnUnTouch() override { ++untouches; }

 private:
  // Stays null without injection; a test then registers the object by hand.
  Location* location = nullptr;
};

class HeroWorld {
 public:
  // Runs over a data folder of its own unless given one (the save is written at teardown).
  explicit HeroWorld(std::string dataPath = {}) {
    app.persistentDataPath = dataPath.empty() ? folder.path() : std::move(dataPath);
    idle = std::make_shared<AnimationClip>("idle", 1.f, WrapMode::Loop);
    run = std::make_shared<AnimationClip>("run", 1.f, WrapMode::Loop);
  }
  // Ends the scene while the application, data folder and clips are still alive, since teardown
  // writes the save.
  ~HeroWorld() { scene.reset(); }

  // `build` adds the test's own objects while the lifecycle is suspended.
  Scene& Start(const std::function<void(Scene&)>& build = {}) {
    scene = std::make_unique<Scene>(app);
    context = StartMainScene(*scene, [&] {
      GameObject& root = scene->CreateObject("SceneContext");
      root.AddComponent<SceneContext>();
      auto& installer = root.AddComponent<MainSceneInstaller>();
      tools = &scene->CreateObject("Tools").AddComponent<HeroToolsDataSet>();
      // Runs during Start, so fillTools has to be set before Start is called.
      if (fillTools) fillTools(*tools);
      installer.heroToolsDataSet = tools;
      input = &scene->CreateObject("Input").AddComponent<PlayerInput>();
      location = &scene->CreateObject("Location").AddComponent<Location>();
      BuildHero();
      // Runs last, so the hero and the other pointers are usable here, but context is assigned
      // only once StartMainScene returns; profile() must wait until then.
      if (build) build(*scene);
    });
    return *scene;
  }

  void BuildHero() {
    GameObject& saves = scene->CreateObject("HeroSaves");
    saves.AddComponent<SceneSaveHandler>().guid = "hero-guid";
    GameObject& heroObject = scene->CreateObject("Hero", &saves);
    heroObject.AddComponent<GameObjectContext>();
    heroObject.AddComponent<HeroInstaller>();
    body = &heroObject.AddComponent<Rigidbody>();
    // No floor is built here, so gravity would make the hero fall and disturb velocity checks.
    body->useGravity = false;
    // Leaves yaw as the only rotation the physics may change.
    body->constraints = kFreezeRotationX | kFreezeRotationZ;
    heroObject.AddComponent<SphereCollider>();
    player = &heroObject.AddComponent<AnimationPlayer>();
    player->playAutomatically = false;
    animation = &heroObject.AddComponent<CharacterAnimationController>();
    animation->animationPlayer = player;
    movement = &heroObject.AddComponent<MovementMechanic>();
    movement->idleAnimation = idle;
    movement->movementAnimation = run;
    hero = &heroObject.AddComponent<Hero>();
  }

  // Needs a scene, so call it from build or after Start. The object is placed before the component
  // is added, so a registration made on enable already finds it in position.
  Touchable& AddTouchable(const std::string& name, const glm::vec3& at, float reach = 2.f) {
    GameObject& object = scene->CreateObject(name);
    object.transform().SetPosition(at);
    Touchable& t = object.AddComponent<Touchable>();
    t.reach = reach;
    return t;
  }

  InputState& keys() { return scene->System<InputState>(); }
  Profile& profile() const { return context->container()->Resolve<Profile>(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) scene->Frame(kFrame);
  }
  // The quit notice goes out while the scene still exists to react to it. Afterwards the raw
  // pointers below dangle; the destructor's second reset does nothing.
  void QuitAndTearDown() {
    app.NotifyQuit();
    scene.reset();
  }

  // Declared first and so destroyed last, after the application and scene that use its path.
  shelter::testing::TempFolder folder;
  Application app;
  std::unique_ptr<Scene> scene;
  SceneContext* context = nullptr;
  std::function<void(HeroToolsDataSet&)> fillTools;
  std::shared_ptr<AnimationClip> idle;
  std::shared_ptr<AnimationClip> run;
  // This and the pointers below are borrowed from the scene: null until Start fills them, valid
  // only while that scene lives.
  HeroToolsDataSet* tools = nullptr;
  PlayerInput* input = nullptr;
  Location* location = nullptr;
  Rigidbody* body = nullptr;
  AnimationPlayer* player = nullptr;
  CharacterAnimationController* animation = nullptr;
  MovementMechanic* movement = nullptr;
  Hero* hero = nullptr;
};

}  // namespace shelter::game::testing
