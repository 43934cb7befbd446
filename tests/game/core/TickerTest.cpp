/*
 * Checks that starting the process twice yields a single Ticker whose object outlives the main
 * scene, and that frame, late-frame and physics-step events reach listeners once per registration.
 */
#include "engine/core/Scene.h"
#include "game/root/GameStartup.h"
#include "game/core/Ticker.h"

#include <gtest/gtest.h>

namespace shelter::game {
namespace {

int g_frames = 0;
void CountFrame() { ++g_frames; }

TEST(TickerTest, CreatedOnceOnAnObjectThatSurvivesUnload) {
  Application app;
  Scene scene(app);
  OnProcessStart(scene);
  Ticker* ticker = Ticker::Instance();
  ASSERT_NE(ticker, nullptr);
  OnProcessStart(scene);
  EXPECT_EQ(Ticker::Instance(), ticker);
  EXPECT_EQ(ticker->gameObject().name(), "Ticker");
  scene.UnloadMain();
  EXPECT_EQ(Ticker::Instance(), ticker);
  EXPECT_EQ(scene.Find("Ticker"), &ticker->gameObject());
}

TEST(TickerTest, ForwardsFramesWithMulticastSemantics) {
  Application app;
  Scene scene(app);
  Ticker& ticker = Ticker::Create(scene);
  // The counter is a global shared by the whole file, so it is cleared before counting.
  g_frames = 0;
  scene.Frame(0.01f);  // no listeners: nothing happens
  ticker.OnFrame.Add(&CountFrame);
  ticker.OnFrame.Add(&CountFrame);
  int late = 0, physics = 0;
  ticker.OnLateFrame.Add(CallbackKey::Tag(&late), [&] { ++late; });
  ticker.OnPhysicsStep.Add(CallbackKey::Tag(&physics), [&] { ++physics; });
  scene.Frame(0.04f);  // two fixed steps
  EXPECT_EQ(g_frames, 2);
  EXPECT_EQ(late, 1);
  EXPECT_EQ(physics, 2);
  // Removes one of the two registrations, so the next frame adds one: 2 becomes 3, not 4.
  ticker.OnFrame.Remove(&CountFrame);
  scene.Frame(0.001f);
  EXPECT_EQ(g_frames, 3);
}

}  // namespace
}  // namespace shelter::game
