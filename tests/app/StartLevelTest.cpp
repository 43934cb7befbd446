// `shelter --start-level N`: a save made from the scene in which the levels before N are
// complete and the hero stands at level N's entry; and the balance report of autoplay
// continued from such a save.
#include "app/autoplay/BalanceReport.h"
#include "support/Scenario.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace shelter::test {
namespace {

using ::testing::HasSubstr;
using Json = nlohmann::ordered_json;

const Json* Find(const Json& list, const std::string& path) {
  for (const auto& e : list)
    if (e["path"] == path) return &e;
  return nullptr;
}

TEST(StartLevelTest, StartLevelThreePutsTheHeroAtItsEntryWithTheLevelsBeforeComplete) {
  Scenario s;
  s.startLevel = 3;
  s.frames = 10;
  const ScenarioResult r = s.Run();
  ASSERT_EQ(r.exitCode, 0) << r.error;
  for (const char* done : {"Level 1", "Level 2"}) EXPECT_EQ((*Find(r.dump["levels"], done))["complete"], true) << done;
  const Json& three = *Find(r.dump["levels"], "Level 3");
  EXPECT_EQ(three["complete"], false);
  // Just inside level 3's bounds where the bridge from level 2 lands, on the ground.
  const Json& hero = r.dump["hero"]["position"];
  const Json& box = three["bounds"];
  EXPECT_NEAR(hero[0].get<double>(), 0.0, 0.3);
  EXPECT_NEAR(hero[2].get<double>(), box["min"][2].get<double>() + 1.0, 0.3);
  EXPECT_NEAR(hero[1].get<double>(), 0.0, 0.2);
  for (const char* bridge : {"Bridge 2/Bridge Place", "Bridge 3/Bridge Place"})
    EXPECT_EQ((*Find(r.dump["buildings"], bridge))["built"], true) << bridge;
  EXPECT_EQ(r.dump["tutorial"]["bubble"]["active"], false) << "the tutorial was done before";
  EXPECT_GT(r.dump["toolLevel"].get<int>(), 0) << "the earlier levels' spare money bought upgrades";
  EXPECT_TRUE(std::any_of(r.log.begin(), r.log.end(),
                          [](const LogLine& l) { return l.text.rfind("Starting at level 3: ", 0) == 0; }))
      << "the run says what it made";
}

TEST(StartLevelTest, ALevelTheSceneLacksOrAFolderWithASaveIsRefused) {
  Scenario missing;
  missing.startLevel = 9;
  const ScenarioResult r = missing.Run();
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_THAT(r.error, HasSubstr("--start-level 9: the scene's levels are 1, 2, 3"));

  // A player's save is never written over.
  Scenario saved;
  saved.startLevel = 2;
  saved.dataFiles["save.txt"] = TutorialShownSave();
  const ScenarioResult kept = saved.Run();
  EXPECT_EQ(kept.exitCode, 2);
  EXPECT_THAT(kept.error, HasSubstr("holds a save already"));
  EXPECT_EQ(kept.save, TutorialShownSave());
}

// A continued save: at the first look two levels are complete and money is at hand. They
// are done before the run, the money is no earning, and no time is negative.
TEST(StartLevelTest, TheReportOfAContinuedSaveCountsFromItsStart) {
  app::BalanceReport report;
  const auto state = [](double time, bool third, long money) {
    Json s = Json::parse(R"({ "hero": { "activeTool": null }, "junk": [], "tutorial": { "bubble": null } })");
    s["time"] = time;
    s["levels"] = Json::array({{{"path", "Level 1"}, {"index", 1}, {"complete", true}},
                               {{"path", "Level 2"}, {"index", 2}, {"complete", true}},
                               {{"path", "Level 3"}, {"index", 3}, {"complete", third}}});
    s["inventory"] = Json::array({{{"type", 0}, {"count", money}}});
    s["toolLevel"] = 4;
    return s;
  };
  report.Observe(state(0.0, false, 47), 0.0, false);
  report.Observe(state(10.0, false, 80), 10.0, true);
  report.Observe(state(20.0, true, 30), 10.0, false);
  ASSERT_EQ(report.levels().size(), 3u);
  EXPECT_EQ(report.startingMoney(), 47);
  for (const auto& l : report.levels()) {
    EXPECT_GE(l.start, 0.0) << l.path;
    EXPECT_GE(l.complete, l.start) << l.path;
  }
  EXPECT_TRUE(report.levels()[0].before);
  EXPECT_EQ(report.levels()[0].earned, 0);
  const auto& three = report.levels()[2];
  EXPECT_FALSE(three.before);
  EXPECT_EQ(three.earned, 33);
  EXPECT_EQ(three.spent, 50);
  EXPECT_DOUBLE_EQ(three.complete - three.start, 20.0);
  const std::string table = report.Table();
  EXPECT_THAT(table, HasSubstr("continued from a save: Level 1, Level 2 complete before the run, starting money 47"));
  EXPECT_THAT(table, HasSubstr("no first message, first reward at 10.0 s"));
  EXPECT_THAT(table, ::testing::Not(HasSubstr("-1.0")));
}

}  // namespace
}  // namespace shelter::test
