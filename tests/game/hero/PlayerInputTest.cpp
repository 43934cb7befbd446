/*
 * Feeds scripted pointer and key steps to a PlayerInput in a small scene and checks the direction
 * it reports and how often it signals a tap. Each case gets its own PlayerInputRig, which owns the
 * scene, counts taps and turns steps into InputState changes followed by frames. The input needs a
 * frame to start before the steps run, so the rig's constructor runs one. A table covers presses
 * away from UI and the arrow keys, and a second test covers presses that land on a UI element.
 */
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputState.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/hero/PlayerInput.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <string>
#include <vector>

namespace shelter::game {
namespace {

// With this step, the 20-frame hold in the table lasts a third of a second.
constexpr float kFrame = 1.f / 60.f;

enum class Act { Idle, Down, Move, Up };

struct Step {
  Act act = Act::Idle;
  glm::vec2 at{0.f};
  std::vector<Key> held;  // keys held during this frame
  int frames = 1;
};

struct Case {
  std::string name;
  std::vector<Step> steps;
  glm::vec3 intention;
  int taps;
};

class PlayerInputRig {
 public:
  explicit PlayerInputRig(bool withUi = false) {
    app.screenSize = {800.f, 600.f};
    if (withUi) AddButtonArea();
    input = &scene.CreateObject("Input").AddComponent<PlayerInput>();
    // The handler keeps the rig's address, so a rig must stay where it was built and not be
    // copied.
    input->OnAttackPressed.Add(CallbackKey::Tag(this), [this] { ++taps; });
    Frame();  // starts the component and lays out the UI the pointer will hit
  }

  void Run(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
      // The arrow keys are all written in each step, so a key missing from held is released. Keys
      // and pointer are both set before the step's first frame, which therefore sees them
      // together.
      for (Key key : {Key::Left, Key::Right, Key::Up, Key::Down}) state().SetKey(key, Holds(step, key));
      Apply(step);
      for (int i = 0; i < step.frames; ++i) Frame();
    }
  }

  InputState& state() { return scene.System<InputState>(); }
  void Frame() { scene.Frame(kFrame); }

  Application app;
  Scene scene{app};
  PlayerInput* input = nullptr;
  int taps = 0;

 private:
  static bool Holds(const Step& step, Key key) {
    for (Key k : step.held)
      if (k == key) return true;
    return false;
  }
  void Apply(const Step& step) {
    switch (step.act) {
      case Act::Idle: break;
      case Act::Down: state().SetPointer(true, step.at); break;
      case Act::Move: state().MovePointer(step.at); break;
      case Act::Up: state().SetPointer(false, step.at); break;
    }
  }
  // A UI element over the screen's left quarter.
  void AddButtonArea() {
    RectTransform& canvas = UIFactory::CreateCanvas(scene, "Canvas");
    RectTransform& area = UIFactory::CreateElement(scene, "Button", &canvas.gameObject());
    // Anchored at the origin corner, 200 of the 800 px wide and the full 600 high, so x = 100 lies
    // on it and x = 400 does not.
    area.anchorMin = area.anchorMax = area.pivot = glm::vec2(0.f);
    area.anchoredPosition = glm::vec2(0.f);
    area.sizeDelta = glm::vec2(200.f, 600.f);
    area.gameObject().AddComponent<Image>();
  }
};

const glm::vec2 kCentre{400.f, 300.f};

// Expected directions take screen x to world x and screen y to world z. A move from (400, 300) to
// (370, 340) is (-30, 40), 50 px long, so it gives (-0.6, 0, 0.8). The quick tap drifts about 22
// px, while the 50 px release sits right on the limit, which does not count.
std::vector<Case> JoystickCases() {
  // Fills the held slot so that a step can go on to give its frame count.
  const std::vector<Key> none;
  return {
      {"quick short press is a tap", {{Act::Down, kCentre}, {Act::Up, {420.f, 310.f}}}, glm::vec3(0.f), 1},
      {"press held past the tap time is no tap",
       {{Act::Down, kCentre, none, 20}, {Act::Up, kCentre}},
       glm::vec3(0.f),
       0},
      {"release exactly the tap distance away is no tap",
       {{Act::Down, kCentre}, {Act::Up, {450.f, 300.f}}},
       glm::vec3(0.f),
       0},
      {"100 px right steers right", {{Act::Down, kCentre}, {Act::Move, {500.f, 300.f}}}, {1.f, 0.f, 0.f}, 0},
      {"1 px right steers right just the same", {{Act::Down, kCentre}, {Act::Move, {401.f, 300.f}}}, {1.f, 0.f, 0.f}, 0},
      {"the direction is normalised", {{Act::Down, kCentre}, {Act::Move, {370.f, 340.f}}}, {-0.6f, 0.f, 0.8f}, 0},
      {"back onto the press point keeps the last direction",
       {{Act::Down, kCentre}, {Act::Move, {400.f, 200.f}}, {Act::Move, kCentre}},
       {0.f, 0.f, -1.f},
       0},
      {"letting go clears the intention",
       {{Act::Down, kCentre}, {Act::Move, {500.f, 300.f}}, {Act::Up, {500.f, 300.f}}},
       glm::vec3(0.f),
       0},
      {"no press and no key is zero", {{Act::Idle}}, glm::vec3(0.f), 0},
      {"up and right give an unnormalised diagonal", {{Act::Idle, {}, {Key::Up, Key::Right}}}, {1.f, 0.f, 1.f}, 0},
      {"down wins over up", {{Act::Idle, {}, {Key::Up, Key::Down}}}, {0.f, 0.f, -1.f}, 0},
      {"right wins over left", {{Act::Idle, {}, {Key::Left, Key::Right}}}, {1.f, 0.f, 0.f}, 0},
      {"a held key overrides a drag",
       {{Act::Down, kCentre}, {Act::Move, {300.f, 300.f}, {Key::Right}}},
       {1.f, 0.f, 0.f},
       0},
      {"keys are not read while the pointer sits on its press point",
       {{Act::Down, kCentre, {Key::Up}}},
       glm::vec3(0.f),
       0},
  };
}

TEST(PlayerInputTest, FloatingJoystickTapsAndKeys) {
  for (const Case& c : JoystickCases()) {
    SCOPED_TRACE(c.name);
    PlayerInputRig rig;
    rig.Run(c.steps);
    const glm::vec3 got = rig.input->MoveIntention();
    EXPECT_NEAR(got.x, c.intention.x, 1e-5f);
    EXPECT_EQ(got.y, 0.f);
    EXPECT_NEAR(got.z, c.intention.z, 1e-5f);
    EXPECT_EQ(rig.taps, c.taps);
  }
}

TEST(PlayerInputTest, PressesOnUiDoNotRenewTheTapTimerButStillSteer) {
  const glm::vec2 onUi{100.f, 300.f};
  {
    SCOPED_TRACE("a tap on a UI element is no tap");
    PlayerInputRig rig(true);
    rig.Run({{Act::Down, onUi}, {Act::Up, onUi}});
    EXPECT_EQ(rig.taps, 0);
  }
  {
    SCOPED_TRACE("unless a press away from UI renewed the timer just before");
    PlayerInputRig rig(true);
    // The second press does not restart the timer, but its release comes only three frames, 0.05
    // s, after the first press, so it still counts.
    rig.Run({{Act::Down, kCentre}, {Act::Up, kCentre}, {Act::Down, onUi}, {Act::Up, onUi}});
    EXPECT_EQ(rig.taps, 2);
  }
  {
    SCOPED_TRACE("a drag that starts on a UI element steers from its press point");
    PlayerInputRig rig(true);
    rig.Run({{Act::Down, onUi}, {Act::Move, {100.f, 400.f}}});
    // 100 px straight up the screen becomes a full-length direction along z.
    EXPECT_NEAR(rig.input->MoveIntention().z, 1.f, 1e-5f);
    EXPECT_NEAR(rig.input->MoveIntention().x, 0.f, 1e-5f);
  }
}

}  // namespace
}  // namespace shelter::game
