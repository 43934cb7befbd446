// The game clock's pause: frames go on with a delta time of 0 and without fixed steps, so
// whatever follows game time waits, while the unscaled clock (real-time waits) runs on.
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace shelter {
namespace {

class Clocked : public Component {
 public:
  void FixedUpdate() override { ++fixedSteps; }
  void Update() override {
    ++updates;
    gameSeconds += scene().time().deltaTime();
  }
  int fixedSteps = 0;
  int updates = 0;
  float gameSeconds = 0.f;
};

class PauseTest : public ::testing::Test {
 protected:
  void Frames(int count) {
    for (int i = 0; i < count; ++i) scene.Frame(0.02f);
  }

  Application app;
  Scene scene{app};
  Clocked& clocked = scene.CreateObject("clocked").AddComponent<Clocked>();
};

TEST_F(PauseTest, NothingOnGameTimeMovesWhileTheFramesAndRealTimeGoOn) {
  std::vector<const char*> events;
  auto gameWait = [&]() -> Routine {
    co_await WaitForSeconds(0.09f);
    events.push_back("game");
  };
  auto realWait = [&]() -> Routine {
    co_await WaitForSecondsRealtime(0.1f);
    events.push_back("real");
  };
  int ticks = 0;
  const Subscription timer = scene.timers().Interval(0.1, [&] { ++ticks; });
  Frames(2);  // 0.04 s of game time
  const int stepsBefore = clocked.fixedSteps;
  clocked.StartRoutine(gameWait());
  clocked.StartRoutine(realWait());

  scene.time().SetPaused(true);
  Frames(20);  // 0.4 real seconds
  EXPECT_EQ(clocked.fixedSteps, stepsBefore);
  EXPECT_EQ(clocked.updates, 22) << "frames still run: the UI answers";
  EXPECT_FLOAT_EQ(scene.time().time(), 0.04f);
  EXPECT_FLOAT_EQ(scene.time().deltaTime(), 0.f);
  EXPECT_EQ(ticks, 0);
  EXPECT_EQ(events, (std::vector<const char*>{"real"}));

  // Game time goes on from where it stood: the paused real time is not caught up with.
  scene.time().SetPaused(false);
  Frames(5);
  EXPECT_NEAR(scene.time().time(), 0.14f, 1e-6);
  EXPECT_NEAR(clocked.gameSeconds, 0.14f, 1e-6);
  EXPECT_EQ(clocked.fixedSteps, stepsBefore + 5);
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(events, (std::vector<const char*>{"real", "game"}));
  EXPECT_NEAR(scene.time().unscaledTimeAsDouble(), 0.54, 1e-6);
}

TEST_F(PauseTest, ResumingKeepsTheTimeScaleAndTheCurrentFrameKeepsItsDelta) {
  scene.time().SetTimeScale(0.5f);
  Frames(1);
  scene.time().SetPaused(true);
  // Set within a frame, the pause leaves that frame's delta as it was.
  EXPECT_FLOAT_EQ(scene.time().deltaTime(), 0.01f);
  Frames(3);
  EXPECT_FLOAT_EQ(scene.time().time(), 0.01f);
  scene.time().SetPaused(false);
  Frames(1);
  EXPECT_FLOAT_EQ(scene.time().deltaTime(), 0.01f);
  EXPECT_FLOAT_EQ(scene.time().timeScale(), 0.5f);
}

}  // namespace
}  // namespace shelter
