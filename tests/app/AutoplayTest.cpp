// Autoplay on the bundled shelter, headless, from a fresh data folder to the end, and its
// balance report checked against what the game itself wrote: the save file and the
// analytics events.
#include "support/Scenario.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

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
  EXPECT_LT(wall, 60.0) << "the whole run should stay well within a minute";

  const auto levels = ReadCsv(dir + "/report/levels.csv");
  ASSERT_GE(levels.size(), 2u) << "a header and a row per level";
  ASSERT_EQ(levels[0][5], "junk_cleared");
  int junk = 0;
  long stock = 0;
  int upgrades = 0;
  int completed = 0;
  EXPECT_FALSE(levels[1][3].empty()) << "level 1 completes";
  for (std::size_t i = 1; i < levels.size(); ++i) {
    ASSERT_EQ(levels[i].size(), 12u);
    EXPECT_FALSE(levels[i][3].empty()) << levels[i][0] << " has no completion time";
    completed += !levels[i][3].empty();
    junk += std::stoi(levels[i][5]);
    stock += std::stol(levels[i][6]) - std::stol(levels[i][7]);
    upgrades += std::stoi(levels[i][8]);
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
  std::istringstream analytics(ReadAll(dir + "/data/analytics.jsonl"));
  for (std::string line; std::getline(analytics, line);) {
    const Json e = Json::parse(line, nullptr, false);
    if (e.is_discarded() || e.value("kind", "") != "progression") continue;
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

}  // namespace
}  // namespace shelter::test
