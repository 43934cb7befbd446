// A game controller through the desktop front end's own input path: SDL controller events
// (as a pad sends them) go into the InputFeeder with the gamepad attached, in a real run
// of the bundled shelter. The stick and the D-pad walk the hero; the shoulder buttons pick
// among a world control's buttons and the south button presses the one picked.
#include "app/FrontEnd.h"
#include "app/GameRunner.h"
#include "app/desktop/GamepadInput.h"
#include "app/desktop/InputFeeder.h"
#include "engine/core/Application.h"
#include "engine/input/InputState.h"
#include "support/Scenario.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace shelter::app {
namespace {

using Json = nlohmann::ordered_json;

SDL_Event Axis(SDL_GameControllerAxis axis, int value) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.axis = static_cast<Uint8>(axis);
  e.caxis.value = static_cast<Sint16>(value);
  return e;
}

SDL_Event Pad(SDL_GameControllerButton button, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  e.cbutton.button = static_cast<Uint8>(button);
  e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
  return e;
}

// The desktop's input path without a window: before each frame, the events due at that
// frame go through InputFeeder::Handle, as SDL's queue would hand them over.
class PadFrontEnd final : public FrontEnd {
 public:
  explicit PadFrontEnd(std::multimap<int, SDL_Event> events)
      : events_(std::move(events)), gamepad_(false), feeder_(Hooks()) {}
  bool BeginFrame(Application& app, InputState& input, float& dt) override {
    const auto [from, to] = events_.equal_range(frame_++);
    for (auto it = from; it != to; ++it) feeder_.Handle(it->second, app, input);
    dt = 1.f / 60.f;
    return true;
  }
  void EndFrame(Scene&) override {}

 private:
  InputFeeder::Hooks Hooks() {
    InputFeeder::Hooks hooks;
    hooks.gamepadEvent = [this](const SDL_Event& e, InputState& in) { gamepad_.Handle(e, in); };
    return hooks;
  }
  std::multimap<int, SDL_Event> events_;
  int frame_ = 0;
  GamepadInput gamepad_;
  InputFeeder feeder_;
};

// The bundled shelter past its tutorial, the hero at (x, z) with money to spend, played
// for `frames` with the pad's events; the final state.
Json Play(double x, double z, std::multimap<int, SDL_Event> events, int frames, bool tutorialShown = true) {
  const std::string dir = test::FreshFolder("gamepad");
  Json save = Json::parse(tutorialShown ? test::TutorialShownSave()
                                        : std::string(R"({"$type": "SaveHolder+SaveData, Shelter",
                                            "Data": {"$type": "SaveHolder+SaveData+HandlerMap, Shelter",
                                              "4b8e2f1c-7d3a-4e6b-9a51-0c2d8f6e3b71":
                                                {"$type": "SaveHolder+SaveData+RecordMap, Shelter"}}})"));
  save["Data"]["4b8e2f1c-7d3a-4e6b-9a51-0c2d8f6e3b71"]["Hero"] = {
      {"$type", "Hero+HeroState, Shelter"},
      {"Position", {{"$type", "Vector3, Shelter"}, {"x", x}, {"y", 0}, {"z", z}}}};
  save["Data"]["global"] = {
      {"$type", "SaveHolder+SaveData+RecordMap, Shelter"},
      {"inventory",
       {{"$type", "Inventory+InventoryData, Shelter"},
        {"Items", Json::array({{{"$type", "InventoryItem, Shelter"}, {"ItemType", 0}, {"ItemCount", 200}}})}}}};
  std::ofstream(dir + "/save.txt", std::ios::binary) << save.dump();
  RunOptions o;
  o.scenePath = test::ScenarioScene("shelter.json");
  o.dataDir = dir;
  o.frames = frames;
  o.keepFinalDump = true;
  o.seed = 1;
  const RunResult r = RunGame(o, [&events](const RunOptions&, std::string&) -> std::unique_ptr<FrontEnd> {
    return std::make_unique<PadFrontEnd>(std::move(events));
  });
  EXPECT_EQ(r.exitCode, 0) << r.error;
  return Json::parse(r.finalDump, nullptr, false);
}

const Json* Place(const Json& dump, const std::string& path) {
  for (const Json& p : dump["buildings"])
    if (p["path"] == path) return &p;
  return nullptr;
}

TEST(GamepadTest, TheStickAndTheDPadWalkTheHeroLikeTheArrowKeys) {
  struct Case {
    const char* what;
    std::multimap<int, SDL_Event> events;
    int axis;     // 0: x, 2: z
    double sign;  // which way he must have gone
  };
  const Case cases[] = {
      {"stick right", {{1, Axis(SDL_CONTROLLER_AXIS_LEFTX, 30000)}, {30, Axis(SDL_CONTROLLER_AXIS_LEFTX, 0)}}, 0, 1},
      {"stick left", {{1, Axis(SDL_CONTROLLER_AXIS_LEFTX, -30000)}, {30, Axis(SDL_CONTROLLER_AXIS_LEFTX, 0)}}, 0, -1},
      {"stick pushed away: up the screen", {{1, Axis(SDL_CONTROLLER_AXIS_LEFTY, -30000)}, {30, Axis(SDL_CONTROLLER_AXIS_LEFTY, 0)}}, 2, 1},
      {"d-pad down", {{1, Pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true)}, {30, Pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false)}}, 2, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Json dump = Play(0.0, 0.0, c.events, 50);
    ASSERT_TRUE(dump.is_object());
    const double moved = dump["hero"]["position"][c.axis].get<double>() * c.sign;
    EXPECT_GT(moved, 0.5) << dump["hero"]["position"];
  }
  // A stick barely off centre (inside the dead zone) does not walk him.
  const Json idle = Play(0.0, 0.0, {{1, Axis(SDL_CONTROLLER_AXIS_LEFTX, GamepadInput::kDeadZone - 1000)}}, 40);
  EXPECT_NEAR(idle["hero"]["position"][0].get<double>(), 0.0, 1e-3);
}

TEST(GamepadTest, TheSouthButtonPressesTheButtonTheShouldersPicked) {
  // At the feeding station: its one buy button, pressed.
  const Json bought = Play(-2.0, -0.3, {{40, Pad(SDL_CONTROLLER_BUTTON_A, true)}, {41, Pad(SDL_CONTROLLER_BUTTON_A, false)}}, 60);
  ASSERT_TRUE(bought.is_object());
  EXPECT_TRUE((*Place(bought, "Buildings/Feeding Station Place"))["built"].get<bool>());

  // At the decorations: three choices; the right shoulder twice, then back once, picks
  // the second; without a press nothing is built.
  struct Case {
    const char* what;
    std::vector<SDL_GameControllerButton> presses;
    const char* built;  // the choice built, or none
  };
  const Case cases[] = {
      {"first, as it starts", {SDL_CONTROLLER_BUTTON_A}, "Buildings/Decorations Place/Bench"},
      {"right, right, left: the second",
       {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
        SDL_CONTROLLER_BUTTON_A},
       "Buildings/Decorations Place/Flower Bed"},
      {"left from the first wraps to the last", {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_A}, nullptr},
      {"shoulders alone press nothing", {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::multimap<int, SDL_Event> events;
    int frame = 40;
    for (const SDL_GameControllerButton b : c.presses) {
      events.emplace(frame, Pad(b, true));
      events.emplace(frame + 1, Pad(b, false));
      frame += 3;
    }
    const Json dump = Play(2.8, -2.7, events, 70);
    const Json* place = Place(dump, "Buildings/Decorations Place");
    ASSERT_NE(place, nullptr);
    if (c.built && std::string(c.built).empty()) {
      EXPECT_FALSE((*place)["built"].get<bool>());
      continue;
    }
    ASSERT_TRUE((*place)["built"].get<bool>());
    const Json& choices = (*place)["choices"];
    if (c.built) {
      EXPECT_EQ((*place)["building"], c.built);
    } else {
      EXPECT_EQ((*place)["building"], choices.back()["path"]);
    }
  }
}

// A new player's first bubble: the south button taps it as a finger would, and the
// tutorial goes on to its next step.
TEST(GamepadTest, TheSouthButtonTapsTheTutorialBubble) {
  const Json waiting = Play(0.0, 0.0, {}, 210, false);
  ASSERT_TRUE(waiting.is_object());
  ASSERT_TRUE(waiting["tutorial"]["bubble"]["active"].get<bool>()) << "the first bubble shows by then";
  const Json tapped =
      Play(0.0, 0.0, {{150, Pad(SDL_CONTROLLER_BUTTON_A, true)}, {151, Pad(SDL_CONTROLLER_BUTTON_A, false)}}, 210, false);
  EXPECT_GT(tapped["tutorial"]["step"].get<int>(), waiting["tutorial"]["step"].get<int>());
  EXPECT_FALSE(tapped["tutorial"]["bubble"]["active"].get<bool>());
}

TEST(GamepadTest, StartOpensTheSettingsPanelAndClosesIt) {
  const Json open = Play(0.0, 0.0, {{10, Pad(SDL_CONTROLLER_BUTTON_START, true)}, {11, Pad(SDL_CONTROLLER_BUTTON_START, false)}}, 20);
  ASSERT_TRUE(open.is_object());
  EXPECT_TRUE(open["settings"]["open"].get<bool>());
  const Json closed = Play(0.0, 0.0,
                           {{10, Pad(SDL_CONTROLLER_BUTTON_START, true)}, {11, Pad(SDL_CONTROLLER_BUTTON_START, false)},
                            {20, Pad(SDL_CONTROLLER_BUTTON_START, true)}, {21, Pad(SDL_CONTROLLER_BUTTON_START, false)}},
                           30);
  EXPECT_FALSE(closed["settings"]["open"].get<bool>());
}

}  // namespace
}  // namespace shelter::app
