// Autoplay on the bundled shelter, headless, from a fresh data folder to the end, and its
// balance report checked against what the game itself wrote: the save file and the
// analytics events.
#include "app/autoplay/Autoplay.h"
#include "engine/platform/JsonLinesAnalyticsSink.h"
#include "support/Scenario.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

namespace shelter::test {
namespace {

using Json = nlohmann::json;

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::vector<std::string>> ReadCsv(const std::string& path) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream in(ReadAll(path));
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> cells;
    std::istringstream cellsIn(line);
    for (std::string cell; std::getline(cellsIn, cell, ',');) cells.push_back(cell);
    if (!line.empty() && line.back() == ',') cells.emplace_back();
    rows.push_back(cells);
  }
  return rows;
}

void Count(const Json& j, const std::string& key, int& count) {
  if (j.is_object()) {
    for (const auto& [k, v] : j.items()) {
      if (k == key && v == true) ++count;
      Count(v, key, count);
    }
  } else if (j.is_array()) {
    for (const auto& v : j) Count(v, key, count);
  }
}

TEST(AutoplayTest, PlaysTheBundledShelterToTheEndAndTheReportAgreesWithTheSave) {
  const std::string dir = FreshFolder("autoplay");
  const auto started = std::chrono::steady_clock::now();
  const std::string command = std::string(SHELTER_EXE) + " --headless --autoplay --dt 0.1 --seconds 3600 --data-dir " + dir +
                              "/data --dump-state " + dir + "/dump.json --report " + dir + "/report > " + dir +
                              "/out.txt 2>&1";
  const int status = std::system(command.c_str());
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  ASSERT_TRUE(WIFEXITED(status));
  const std::string out = ReadAll(dir + "/out.txt");
  ASSERT_EQ(WEXITSTATUS(status), 0) << out;
  // How fast the run is belongs to a Release build (docs/autoplay.md); the sanitizer build
  // only says what it took.
  std::printf("autoplay took %.1f s of wall time\n", wall);

  const auto levels = ReadCsv(dir + "/report/levels.csv");
  ASSERT_GE(levels.size(), 2u) << "a header and a row per level";
  ASSERT_EQ(levels[0][5], "junk_cleared");
  ASSERT_EQ(levels[0][10], "working_s");
  ASSERT_EQ(levels[0][12], "standing_mean_s");
  int junk = 0;
  long stock = 0;
  int upgrades = 0;
  int completed = 0;
  EXPECT_FALSE(levels[1][3].empty()) << "level 1 completes";
  for (std::size_t i = 1; i < levels.size(); ++i) {
    ASSERT_EQ(levels[i].size(), 14u);
    EXPECT_FALSE(levels[i][3].empty()) << levels[i][0] << " has no completion time";
    completed += !levels[i][3].empty();
    junk += std::stoi(levels[i][5]);
    stock += std::stol(levels[i][6]) - std::stol(levels[i][7]);
    upgrades += std::stoi(levels[i][8]);
  }
  // The balance the bundled shelter is tuned for (docs/level-design.md): level 1 with the
  // tutorial within 5 minutes, the first reward within 30 s of the first message, the
  // whole shelter in 20 to 45 minutes, and an upgrade that pays off in every level.
  EXPECT_LE(std::stod(levels[1][4]), 300.0) << "level 1 takes at most 5 minutes";
  double message = -1, reward = -1, minutes = -1;
  const auto at = out.find("first message at ");
  ASSERT_NE(at, std::string::npos) << out;
  ASSERT_EQ(std::sscanf(out.c_str() + at, "first message at %lf s, first reward at %lf s; the run took %lf min", &message,
                        &reward, &minutes),
            3)
      << out.substr(at);
  EXPECT_GE(message, 0.0);
  EXPECT_GE(reward, message);
  EXPECT_LE(reward - message, 30.0);
  EXPECT_GE(minutes, 20.0);
  EXPECT_LE(minutes, 45.0);
  for (std::size_t i = 1; i < levels.size(); ++i) EXPECT_GE(std::stoi(levels[i][8]), 1) << levels[i][0] << " bought no upgrade";
  // No level turns into waiting by a junk: at most 60 % of a level standing at junk, at
  // most 15 s a junk on average, and from level 3 on no level twice as long as the one
  // before it.
  for (std::size_t i = 1; i < levels.size(); ++i) {
    SCOPED_TRACE(levels[i][0]);
    const double duration = std::stod(levels[i][4]);
    EXPECT_LE(std::stod(levels[i][10]), 0.6 * duration) << "standing at junk";
    EXPECT_LE(std::stod(levels[i][12]), 15.0) << "standing per junk";
    EXPECT_GE(std::stod(levels[i][13]), std::stod(levels[i][12]));
    if (i >= 3) EXPECT_LE(duration, 2.0 * std::stod(levels[i - 1][4])) << "against the level before";
  }

  const auto resources = ReadCsv(dir + "/report/resources.csv");
  EXPECT_GT(resources.size(), 10u) << "a row a game second";
  EXPECT_NE(ReadAll(dir + "/report/index.html").find("levels.csv"), std::string::npos);

  const Json save = Json::parse(ReadAll(dir + "/data/save.txt"));
  int cleared = 0;
  Count(save, "IsCleared", cleared);
  EXPECT_EQ(junk, cleared) << "junk cleared in the report and in the save";
  long saved = 0;
  for (const auto& item : save["Data"]["global"]["inventory"]["Items"])
    if (item["ItemType"] == 0) saved = item["ItemCount"].get<long>();
  EXPECT_EQ(stock, saved) << "money earned less spent is what the save holds";
  EXPECT_EQ(upgrades, save["Data"]["global"]["Player_profile"]["ToolsProgression"].get<int>());

  // One Complete per level, one Start per bridge (every level after the first).
  int starts = 0;
  int completes = 0;
  const JsonLinesAnalyticsSink::Contents analytics = JsonLinesAnalyticsSink::Read(ReadAll(dir + "/data/analytics.jsonl"));
  EXPECT_EQ(analytics.torn, 0);
  for (const auto& e : analytics.events) {
    if (e.value("kind", "") != "progression") continue;
    starts += e.value("status", "") == "Start";
    completes += e.value("status", "") == "Complete";
  }
  int bridges = 0;
  const Json dump = Json::parse(ReadAll(dir + "/dump.json"));
  for (const auto& place : dump["buildings"])
    bridges += place["path"].get<std::string>().find("Bridge") != std::string::npos && place["built"] == true;
  EXPECT_EQ(completes, completed);
  EXPECT_EQ(starts, bridges);
  EXPECT_EQ(starts, completed - 1) << "one bridge between each two levels";
}

// A level with one junk (an axe's work) to the west of the hero and the shop to the east:
// which way the autoplay drags says whether it goes for the upgrade.
struct UpgradeCase {
  const char* name;
  float shopDistance;
  long money;
  double junkHp;
  long junkReward;
  long placePrice;       // a place of the level, unbuilt
  long bridgeIntoLevel;  // the bridge from a complete level before it, unbuilt (0: built)
  int toolLevel;
  bool upgrades;
};

nlohmann::ordered_json UpgradeState(const UpgradeCase& c, double time) {
  using O = nlohmann::ordered_json;
  const long price = 10L * c.toolLevel + 10;
  O state = O::parse(R"({
    "hero": { "position": [0, 0, 0], "activeTool": null, "freeRoaming": true, "tools": { "Axe": [4, 8] } },
    "chests": [], "tutorial": { "bubble": null }, "worldControls": []
  })");
  state["time"] = time;
  state["toolLevel"] = c.toolLevel;
  state["inventory"] = O::array({O{{"type", 0}, {"count", c.money}}});
  state["shop"] = O{{"path", "Shop"},         {"position", {c.shopDistance, 0, 0}}, {"priceType", 0},
                    {"level", c.toolLevel + 1}, {"price", price},                   {"affordable", c.money >= price}};
  state["junk"] = O::array({O{{"path", "Junk/Log"},
                              {"hp", c.junkHp},
                              {"maxHp", c.junkHp},
                              {"active", true},
                              {"position", {-6, 0, 0}},
                              {"tools", {"Axe"}},
                              {"reward", {{"type", 0}, {"count", c.junkReward}}}}});
  // Level 1 lies to the south, complete; level 2 holds the hero; the bridge between them.
  state["levels"] = O::array(
      {O{{"path", "Level 1"}, {"index", 1}, {"progress", 1.0}, {"complete", true}, {"junks", O::array()},
         {"places", O::array()}, {"bounds", {{"min", {-50, 0, -80}}, {"max", {50, 3, -52}}}}},
       O{{"path", "Level 2"}, {"index", 2}, {"progress", 0.0}, {"complete", false}, {"junks", {"Junk/Log"}},
         {"places", {"Place"}}, {"bounds", {{"min", {-50, 0, -50}}, {"max", {50, 3, 50}}}}}});
  state["buildings"] = O::array(
      {O{{"path", "Place"}, {"kind", "single"}, {"position", {0, 0, 40}}, {"available", true}, {"built", false},
         {"price", c.placePrice}},
       O{{"path", "Bridge"}, {"kind", "single"}, {"position", {0, 0, -51}}, {"available", true},
         {"built", c.bridgeIntoLevel == 0}, {"price", c.bridgeIntoLevel}}});
  return state;
}

TEST(AutoplayUpgradeTest, GoesForAnUpgradeOnlyWhenItShortensTheLevelAndTheLevelStillPays) {
  // The log takes hp / 4 s with the first axe and hp / 8 s with the next; the walk to the
  // shop and back is 2 × distance at 3 m/s (the speed assumed before any walk is seen).
  const std::vector<UpgradeCase> cases = {
      {"pays off", 5, 10, 100, 0, 0, 0, 0, true},
      {"the walk costs more than it saves", 30, 10, 100, 0, 0, 0, 0, false},
      {"too little work left", 5, 10, 20, 0, 0, 0, 0, false},
      {"the place would go unpaid", 5, 10, 100, 0, 5, 0, 0, false},
      {"the junk left pays the place back", 5, 10, 100, 5, 5, 0, 0, true},
      {"the bridge into the level must be paid first", 5, 10, 100, 50, 0, 5, 0, false},
      {"with money for both", 5, 15, 100, 0, 0, 5, 0, true},
      {"not affordable", 5, 9, 100, 50, 0, 0, 0, false},
      {"the table has no better level", 5, 30, 100, 0, 0, 0, 1, false},
  };
  for (const UpgradeCase& c : cases) {
    app::Autoplay autoplay({1280.f, 720.f});
    std::vector<app::ScriptEvent> events;
    autoplay.Decide(UpgradeState(c, 5.0), events);  // presses
    events.clear();
    autoplay.Decide(UpgradeState(c, 5.1), events);  // steers
    const auto move = std::find_if(events.begin(), events.end(),
                                   [](const app::ScriptEvent& e) { return e.kind == app::ScriptEvent::Kind::PointerMove; });
    ASSERT_NE(move, events.end()) << c.name;
    EXPECT_EQ(move->point.x > 640.f, c.upgrades) << c.name << ": drags to x " << move->point.x;
  }
}

// The hero still in level 1 beside the river, level 2's log just across it, the bridge
// 20 m east: while the bridge is unbuilt the log is out of reach (a drag north ends at the
// bank), so the bridge's place comes first; once it stands, the walk goes over it.
TEST(AutoplayUpgradeTest, BuysTheBridgeBeforeGoingForAnythingBeyondIt) {
  const struct {
    const char* name;
    long bridgePrice;  // 0: built
  } cases[] = {{"unbuilt: its place first", 5}, {"built: over it to the log", 0}};
  for (const auto& c : cases) {
    const UpgradeCase level{c.name, 500, 9, 100, 0, 100, c.bridgePrice, 0, false};
    auto state = [&](double time) {
      nlohmann::ordered_json s = UpgradeState(level, time);
      s["hero"]["position"] = {-20, 0, -54};
      s["junk"][0]["position"] = {-20, 0, -48};
      s["buildings"][1]["position"] = {0, 0, -51};
      return s;
    };
    app::Autoplay autoplay({1280.f, 720.f});
    std::vector<app::ScriptEvent> events;
    autoplay.Decide(state(5.0), events);
    events.clear();
    autoplay.Decide(state(5.1), events);
    const auto move = std::find_if(events.begin(), events.end(),
                                   [](const app::ScriptEvent& e) { return e.kind == app::ScriptEvent::Kind::PointerMove; });
    ASSERT_NE(move, events.end()) << c.name;
    // East, towards the bridge, not north at the log.
    EXPECT_GT(move->point.x - 640.f, 100.f) << c.name << ": drags to x " << move->point.x;
  }
}

TEST(AutoplayUpgradeTest, LooksAgainShortlyBeforeTheWorkIsDone) {
  const UpgradeCase c{"working", 30, 0, 40, 0, 0, 0, 0, false};
  nlohmann::ordered_json state = UpgradeState(c, 5.0);
  state["hero"]["position"] = {-5.5, 0, 0};
  state["hero"]["activeTool"] = "Axe";
  app::Autoplay autoplay({1280.f, 720.f});
  std::vector<app::ScriptEvent> events;
  autoplay.Decide(state, events);
  // 40 hp at 4 per second: done at 15 s; the look is capped at 8 s after this one.
  EXPECT_DOUBLE_EQ(autoplay.nextLook(), 13.0);
  state["time"] = 13.0;
  state["junk"][0]["hp"] = 6.0;
  autoplay.Decide(state, events);
  EXPECT_NEAR(autoplay.nextLook(), 13.0 + 1.5 - 0.3, 1e-9);
}

}  // namespace
}  // namespace shelter::test
