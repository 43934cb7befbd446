// The bundled shelter played headless: the first area's junk is cleaned with the best
// tool, pays out, is saved as cleared and stays cleared on the next start.
#include "support/BundledSaveHandlers.h"
#include "support/Scenario.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <set>
#include <string>

namespace shelter::test {
namespace {

constexpr const char* kGrass1 = "75baadbc-a092-4ca9-85bd-7b00f10c8d29";

const nlohmann::ordered_json* JunkAt(const nlohmann::ordered_json& dump, const std::string& path) {
  for (const auto& j : dump["junk"])
    if (j["path"] == path) return &j;
  return nullptr;
}

TEST(FirstAreaTest, StartsWithTheHeroAndAFieldOfJunkWithDistinctGuids) {
  Scenario s;
  s.scene = ScenarioScene("shelter.json");
  s.frames = 2;
  const ScenarioResult r = s.Run();
  ASSERT_EQ(r.exitCode, 0) << r.error;
  ASSERT_TRUE(r.dump["hero"].is_object());
  EXPECT_EQ(r.dump["hero"]["activeTool"], nullptr);
  EXPECT_EQ(r.dump["toolLevel"], 0);
  std::set<std::string> guids;
  std::set<std::string> kinds;
  for (const auto& j : r.dump["junk"]) {
    EXPECT_TRUE(j["active"].get<bool>()) << j["path"];
    EXPECT_EQ(j["hp"], j["maxHp"]) << j["path"];
    guids.insert(j["guid"].get<std::string>());
    const std::string path = j["path"];
    // The first area's junk; the later levels' junk lies under "Junk 2", "Junk 3".
    if (path.rfind("Junk/", 0) == 0) kinds.insert(path.substr(5, path.find(' ') - 5));
  }
  EXPECT_GE(r.dump["junk"].size(), 12u);
  EXPECT_EQ(guids.size(), r.dump["junk"].size());
  // The boulder behind the start is no work for any tool: only its tools panel shows.
  EXPECT_EQ(kinds, (std::set<std::string>{"Boulder", "Crate", "Garbage", "Grass"}));
  EXPECT_FALSE(r.HasLog("share one save record"));
}

TEST(FirstAreaTest, WalkingToGrassCleansItWithTheScytheAndTheSaveKeepsItCleared) {
  // The runner writes a script's dump where the line says, so it goes to a folder of its own.
  const std::string workingDump = FreshFolder("first-area") + "/working.json";
  Scenario first;
  first.scene = ScenarioScene("shelter.json");
  first.script =
      "0.2 key right down\n"
      "0.7 key right up\n"
      "1.7 dump " + workingDump + "\n";
  first.seconds = 5;
  const ScenarioResult r = first.Run();
  ASSERT_EQ(r.exitCode, 0) << r.error;

  // Standing still beside the grass starts the interaction with the highest damage: the
  // scythe (3.5 per second) rather than the bare hand (2). It hits once per one-second
  // swing, at the middle of the clip, so half a second after the first hit the grass has
  // taken exactly one swing's worth.
  ASSERT_TRUE(r.scriptDumps.contains(workingDump));
  const auto& working = r.scriptDumps.at(workingDump);
  EXPECT_EQ(working["hero"]["activeTool"], "Scythe");
  const auto* grassWhileWorking = JunkAt(working, "Junk/Grass 1");
  ASSERT_NE(grassWhileWorking, nullptr);
  EXPECT_NEAR((*grassWhileWorking)["hp"].get<double>(), 6.0 - 3.5, 1e-3);

  const auto* grass = JunkAt(r.dump, "Junk/Grass 1");
  ASSERT_NE(grass, nullptr);
  EXPECT_EQ((*grass)["hp"], 0.0);
  EXPECT_FALSE((*grass)["active"].get<bool>());
  for (const auto& j : r.dump["junk"]) {
    if (j["path"] != "Junk/Grass 1") {
      EXPECT_TRUE(j["active"].get<bool>()) << j["path"];
    }
  }
  EXPECT_EQ(r.dump["inventory"], nlohmann::ordered_json::parse(R"([{ "type": 0, "count": 3 }])"));
  EXPECT_EQ(r.dump["hero"]["activeTool"], nullptr);
  EXPECT_TRUE(r.dump["hero"]["freeRoaming"].get<bool>());
  const double heroX = r.dump["hero"]["position"][0].get<double>();
  EXPECT_GT(heroX, 1.5);
  EXPECT_TRUE(r.HasLog("On app quit. Save game data"));

  ASSERT_FALSE(r.save.empty());
  const nlohmann::json save = nlohmann::json::parse(r.save);
  EXPECT_TRUE(save["Data"][kJunkHandler][kGrass1]["IsCleared"].get<bool>());

  Scenario second;
  second.scene = ScenarioScene("shelter.json");
  second.dataDir = r.dataDir;
  second.frames = 5;
  const ScenarioResult again = second.Run();
  ASSERT_EQ(again.exitCode, 0) << again.error;
  const auto* grassAgain = JunkAt(again.dump, "Junk/Grass 1");
  ASSERT_NE(grassAgain, nullptr);
  EXPECT_FALSE((*grassAgain)["active"].get<bool>());
  EXPECT_EQ(again.dump["inventory"], r.dump["inventory"]);
  EXPECT_NEAR(again.dump["hero"]["position"][0].get<double>(), heroX, 0.01);
  const auto* other = JunkAt(again.dump, "Junk/Grass 2");
  ASSERT_NE(other, nullptr);
  EXPECT_TRUE((*other)["active"].get<bool>());
}

}  // namespace
}  // namespace shelter::test
