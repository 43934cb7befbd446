#pragma once
// A real main scene with the scene-wide installer, over a data folder of the test's
// choosing, plus stand-ins for the savable owners.
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/di/Context.h"
#include "game/buildings/Building.h"
#include "game/buildings/Chest.h"
#include "game/hero/Hero.h"
#include "game/junk/Junk.h"
#include "game/tutorial/TutorialController.h"
#include "game/root/MainSceneInstaller.h"
#include "game/persistence/ISavable.h"
#include "game/persistence/ISaveHandler.h"
#include "game/persistence/Profile.h"
#include "game/persistence/SaveHolder.h"
#include "game/persistence/SceneSaveHandler.h"

#include <functional>
#include <memory>
#include <string>

namespace shelter::game::testing {

// Stands in for an owner whose record is one flag; Field picks the bool member of Record to carry.
// The counters count calls, so reads goes up even when no record is found, and value changes only
// inside the callback.
template <class Record, bool Record::*Field>
class FlagStandIn : public Component, public ISavable {
 public:
  std::string key;
  bool value = false;
  int writes = 0;
  int reads = 0;

  std::string_view Key() const override { return key; }
  void WriteSave(ISaveHandler& handler) override {
    ++writes;
    Record record;
    record.*Field = value;
    handler.AddData(key, record);
  }
  void ReadSave(ISaveHandler& handler) override {
    ++reads;
    handler.TryGetData<Record>(key, [this](const Record& r) { value = r.*Field; });
  }
};

using JunkStandIn = FlagStandIn<Junk::JunkState, &Junk::JunkState::IsCleared>;
using BuildingStandIn = FlagStandIn<Building::BuildingState, &Building::BuildingState::IsBuilt>;
using ChestStandIn = FlagStandIn<Chest::ChestState, &Chest::ChestState::Collected>;
using TutorialStandIn = FlagStandIn<TutorialController::TutorialState, &TutorialController::TutorialState::IsShowed>;

// The key is fixed and there is no key member, which AddStandIn checks for before it sets one.
class HeroStandIn : public Component, public ISavable {
 public:
  glm::vec3 position{0.f};

  std::string_view Key() const override { return "Hero"; }
  void WriteSave(ISaveHandler& handler) override { handler.AddData("Hero", Hero::HeroState{position}); }
  void ReadSave(ISaveHandler& handler) override {
    handler.TryGetData<Hero::HeroState>("Hero", [this](const Hero::HeroState& s) { position = s.Position; });
  }
};

template <class T>
T& AddStandIn(GameObject& parent, const std::string& name, const std::string& key = {}) {
  GameObject& object = parent.scene().CreateObject(name, &parent);
  T& standIn = object.AddComponent<T>();
  if constexpr (requires { standIn.key; }) standIn.key = key.empty() ? name : key;
  return standIn;
}

class SaveWorld {
 public:
  explicit SaveWorld(const std::string& dataPath) { app.persistentDataPath = dataPath; }
  ~SaveWorld() { scene.reset(); }

  // Starts a main scene; `build` adds the test's objects under the lifecycle suspension.
  Scene& Start(const std::function<void(Scene&)>& build = {}) {
    scene = std::make_unique<Scene>(app);
    // The context and installer are created before build runs, so the test's objects come after
    // them in the scene.
    context = StartMainScene(*scene, [&] {
      GameObject& root = scene->CreateObject("SceneContext");
      root.AddComponent<SceneContext>();
      root.AddComponent<MainSceneInstaller>();
      if (build) build(*scene);
    });
    return *scene;
  }

  GameObject& AddHandler(const std::string& guid, GameObject* parent = nullptr) {
    GameObject& object = scene->CreateObject("Handler " + guid, parent);
    object.AddComponent<SceneSaveHandler>().guid = guid;
    return object;
  }

  // These resolve through the current context on each call. References from an earlier scene don't
  // carry over, and after scene.reset() they can't be called until Start has run again.
  Profile& profile() const { return context->container()->Resolve<Profile>(); }
  SaveHolder& holder() const { return context->container()->Resolve<SaveHolder>(); }
  MessageBroker& broker() const { return context->container()->Resolve<MessageBroker>(); }

  void RunSeconds(float seconds, float dt = 0.5f) {
    // Runs whole frames until the time is covered: 1 second at 0.5 takes two, 1.2 seconds takes
    // three. The small margin keeps rounding in the sum from adding a frame.
    for (float t = 0; t < seconds - 1e-4f; t += dt) scene->Frame(dt);
  }
  // The quit path of the runner: the quit notification, then the teardown.
  void QuitAndTearDown() {
    // The notification must come while the scene still exists, or its objects couldn't react to
    // the quit.
    app.NotifyQuit();
    scene.reset();
  }

  // Declared before scene, which is built on it and must be destroyed first.
  Application app;
  std::unique_ptr<Scene> scene;
  SceneContext* context = nullptr;
};

}  // namespace shelter::game::testing
