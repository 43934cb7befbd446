// The bundled shelter started on a save file that is no save: the file's bytes are kept
// aside, the session plays and saves as usual, and the next start takes up that session.
#include "support/Scenario.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace shelter::test {
namespace {

std::string Slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(DamagedSaveTest, TheDamagedFileIsKeptAsideAndTheSessionIsSavedAndReloads) {
  const std::string damaged = std::string(R"({"$type": "SaveHolder+SaveData, Shelter", "Data": {"glo)") + '\0' + "\xff";
  Scenario s;
  s.scene = ScenarioScene("shelter.json");
  // Nothing could be read, so this is a first run: the tutorial's greeting is read and
  // tapped away (typing finished, then continued) before the hero is free to walk.
  s.script =
      "0.5 click HUD/Canvas/SafeArea/Bubble\n0.7 click HUD/Canvas/SafeArea/Bubble\n"
      "1.2 key right down\n1.9 key right up\n";
  s.seconds = 2.5;
  s.dataFiles["save.txt"] = damaged;
  const ScenarioResult r = s.Run();
  ASSERT_EQ(r.exitCode, 0) << r.error;

  std::string aside;
  for (const auto& entry : std::filesystem::directory_iterator(r.dataDir))
    if (entry.path().filename().string().rfind("save.txt.damaged-", 0) == 0) aside = entry.path().string();
  ASSERT_FALSE(aside.empty()) << "the damaged file was not kept";
  EXPECT_EQ(Slurp(aside), damaged);
  bool told = false;
  for (const auto& line : r.log) told = told || line.text.find("Kept it as " + aside) != std::string::npos;
  EXPECT_TRUE(told);
  ASSERT_FALSE(r.save.empty());
  const double walkedTo = r.dump["hero"]["position"][0].get<double>();
  EXPECT_GT(walkedTo, 1.0);

  Scenario again;
  again.scene = ScenarioScene("shelter.json");
  again.frames = 1;
  again.dataDir = r.dataDir;
  const ScenarioResult next = again.Run();
  ASSERT_EQ(next.exitCode, 0) << next.error;
  EXPECT_NEAR(next.dump["hero"]["position"][0].get<double>(), walkedTo, 0.05);
  for (const auto& line : next.log) EXPECT_EQ(line.text.find("Can't load save file"), std::string::npos) << line.text;
  EXPECT_EQ(Slurp(aside), damaged);
}

// Stored numbers that would break play: a count read as negative, a tool level below the
// first. They come in range with a warning and the rest of the save stands; the count then
// saturates instead of wrapping when a reward arrives, and a count that fits keeps its sums.
TEST(DamagedSaveTest, CountsAndToolLevelsOutOfRangeComeInRangeAndCountsSaturate) {
  const struct {
    const char* count;
    const char* level;
    long long countAfterGrass;  // Grass 1 pays 3
    int toolLevel;
    int warnings;
  } cases[] = {
      {"4294967295", "-5", 2147483647, 0, 2},
      {"2147483646", "2147483647", 2147483647, 2147483647, 0},
      {"2147483640", "7", 2147483643, 7, 0},
      {"20", "0", 23, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.count) + " at level " + c.level);
    Scenario s;
    s.scene = ScenarioScene("shelter.json");
    s.dataFiles["save.txt"] = std::string(R"({"$type": "SaveHolder+SaveData, Shelter", "Data": {"global": {)") +
                              R"("inventory": {"$type": "Inventory+InventoryData, Shelter", "Items": [)" +
                              R"({"$type": "InventoryItem, Shelter", "ItemType": 0, "ItemCount": )" + c.count + "}]}," +
                              R"("Player_profile": {"$type": "Profile+ProfileData, Shelter", "ToolsProgression": )" +
                              c.level + "}}}}";
    s.script = "0.2 key right down\n0.7 key right up\n";
    s.seconds = 3.2;
    const ScenarioResult r = s.Run();
    ASSERT_EQ(r.exitCode, 0) << r.error;
    EXPECT_EQ(r.dump["toolLevel"], c.toolLevel);
    long long count = -1;
    for (const auto& item : r.dump["inventory"])
      if (item["type"] == 0) count = item["count"].get<long long>();
    EXPECT_EQ(count, c.countAfterGrass);
    int warnings = 0;
    for (const auto& line : r.log)
      warnings += line.level == LogLevel::Warning && line.text.find("out of range; read as") != std::string::npos;
    EXPECT_EQ(warnings, c.warnings);
    const auto save = nlohmann::json::parse(r.save);
    EXPECT_EQ(save["Data"]["global"]["inventory"]["Items"][0]["ItemCount"].get<long long>(), c.countAfterGrass);
    EXPECT_EQ(save["Data"]["global"]["Player_profile"]["ToolsProgression"], c.toolLevel);
  }
}

}  // namespace
}  // namespace shelter::test
