/*
 * Checks two pieces of level bookkeeping: the tracker that reports a level's start when its bridge
 * is built, and the calculator that logs the playtime when its scene goes away. The tracker test
 * runs the same world twice over one save folder, so the second run shows what a restart restores
 * and that it does not report the start again.
 */
#include "engine/core/Log.h"
#include "engine/platform/FileStore.h"
#include "engine/platform/RecordingAnalyticsSink.h"
#include "game/buildings/BuildingTestWorld.h"
#include "game/core/Ticker.h"
#include "game/persistence/SaveHolder.h"
#include "game/levels/GameLevelAnalyticsTracker.h"
#include "game/services/PlaytimeCalculator.h"

#include <gtest/gtest.h>

namespace shelter::game {
namespace {

using testing::AddControlsContainer;
using testing::BuildingWorld;
using testing::PlaceParts;
using testing::TempFolder;

// A bridge place next to the hero with the level's tracker beside it.
struct BridgeRun {
  explicit BridgeRun(const std::string& folder) : world(folder), installed(sink) {
    world.Start([&](testing::JunkWorld&) {
      Ticker::Create(*world.scene);
      world.container = &AddControlsContainer(*world.scene);
      bridge = world.AddPlace("Bridge", {1.f, 0.f, 0.f}, 10);
      auto& tracker = world.scene->CreateObject("Level 2 analytics").AddComponent<GameLevelAnalyticsTracker>();
      tracker.levelIndex = 2;
      tracker.levelBridge = bridge.building;
    });
  }
  // The world is declared first and so destroyed last, after the sink has been uninstalled.
  BuildingWorld world;
  RecordingAnalyticsSink sink;
  ScopedAnalyticsSink installed;
  PlaceParts bridge;
};

TEST(GameLevelAnalyticsTrackerTest, BuyingTheBridgeReportsTheStartOnceAndSavesAtOnce) {
  TempFolder folder("level-analytics");
  {
    BridgeRun run(folder.path());
    // Paying and running a frame send nothing; the start is reported only once the bridge is
    // purchased and built.
    run.world.Pay(10);
    run.world.Frame();
    EXPECT_TRUE(run.sink.events().empty());
    LogCapture log;
    run.bridge.place->Purchase();
    run.bridge.building->Build();
    ASSERT_EQ(run.sink.events().size(), 1u);
    const AnalyticsEvent& start = run.sink.events()[0];
    EXPECT_EQ(start.kind, AnalyticsKind::Progression);
    EXPECT_EQ(start.name, "Level 2");
    EXPECT_EQ(start.status, ProgressionStatus::Start);
    EXPECT_EQ(log.Count("Level started: 2"), 1);
    // Forced save: the file holds the bridge without waiting for the autosave or quit.
    auto& holder = run.world.Resolve<SaveHolder>();
    // Saving may still be under way on return, so the file is read only after pending writes are
    // done.
    holder.WaitForWrites();
    const std::string saved = FileStore::ReadText(holder.SavePath());
    EXPECT_NE(saved.find("\"Bridge\""), std::string::npos);
    EXPECT_NE(saved.find("\"IsBuilt\": true"), std::string::npos);
    run.world.QuitAndTearDown();
  }
  // Same folder, new world: the bridge comes back built from the save, and 20 frames pass without
  // a second start event.
  BridgeRun restarted(folder.path());
  restarted.world.Frames(20);
  EXPECT_TRUE(restarted.bridge.building->IsBuilt());
  EXPECT_TRUE(restarted.sink.events().empty());
}

TEST(PlaytimeCalculatorTest, KeepsTheLongestClockAndLogsItWhenDestroyed) {
  Application app;
  LogCapture log;
  {
    // The inner scope destroys the scene while the log capture is still alive, because the line is
    // written on destruction: 10 frames of 0.25 s give 2.5.
    Scene scene(app);
    PlaytimeCalculator& calculator = PlaytimeCalculator::Create(scene);
    // A second Create returns the existing calculator instead of adding another.
    EXPECT_EQ(&PlaytimeCalculator::Create(scene), &calculator);
    EXPECT_EQ(calculator.gameObject().name(), "Playtime calculator");
    EXPECT_TRUE(calculator.gameObject().dontDestroyOnLoad);
    for (int i = 0; i < 10; ++i) scene.Frame(0.25f);
    EXPECT_FLOAT_EQ(calculator.Playtime(), 2.5f);
  }
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Playtime: 2.5"));
}

}  // namespace
}  // namespace shelter::game
