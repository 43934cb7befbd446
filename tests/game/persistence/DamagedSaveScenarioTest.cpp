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

}  // namespace
}  // namespace shelter::test
