// The bundled shelter's levels: each area beyond the first lies across a river, its lists
// are filled, and its junk is heavier. The hero gets across the
// river from level 1 only once level 1 is complete and its bridge is built; then level
// 2's junk is in reach and is worked with the tool it calls for.
#include "game/content/ContentRules.h"
#include "support/BundledSaveHandlers.h"
#include "support/Scenario.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace shelter::test {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kBridge = "a16d9887-f4d2-45c3-ba47-a6e54566d1e0";
constexpr float kRiverSouthBank = 9.3f;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Record(const std::string& guid, const std::string& type, const std::string& fields) {
  return "\"" + guid + "\":{\"$type\":\"" + type + ", Shelter\"," + fields + "}";
}

std::string Handler(const std::string& guid, const std::string& records) {
  return "\"" + guid + "\":{\"$type\":\"SaveHolder+SaveData+RecordMap, Shelter\"," + records + "}";
}

// A save with the hero at (0, 0, heroZ), level 1 finished or not, its bridge built or not.
std::string Save(float heroZ, bool levelOneDone, bool bridgeBuilt) {
  std::string handlers = Handler(kHeroHandler, Record("Hero", "Hero+HeroState",
      R"("Position":{"$type":"Vector3, Shelter","x":0.0,"y":0.0,"z":)" + std::to_string(heroZ) + "}"));
  if (levelOneDone) {
    const auto scene =
        nlohmann::json::parse(ReadFile(std::string(SHELTER_SOURCE_DIR) + "/assets/scenes/shelter.json"));
    std::string junk;
    for (const auto& object : scene["objects"]) {
      if (object.value("name", "") != "Junk") continue;
      for (const auto& child : object["children"]) {
        if (!junk.empty()) junk += ",";
        junk += Record(child["set"]["Junk"]["guid"], "Junk+JunkState", R"("IsCleared":true)");
      }
    }
    std::string built;
    for (const char* guid : {"1f475ccd-91ae-4d42-a434-2d92a77531e1", "c52c3949-3fd2-4e45-9b2c-c629e9fa0c33",
                             "0a30e0f4-54a5-441c-8f2c-dc8b55d9af1c"})
      built += (built.empty() ? "" : ",") + Record(guid, "Building+BuildingState", R"("IsBuilt":true)");
    handlers += "," + Handler(kJunkHandler, junk) + "," + Handler(kBuildingsHandler, built);
  }
  if (bridgeBuilt) handlers += "," + Handler(kBridgeHandler, Record(kBridge, "Building+BuildingState", R"("IsBuilt":true)"));
  return R"({"$type":"SaveHolder+SaveData, Shelter","Data":{"$type":"SaveHolder+SaveData+HandlerMap, Shelter",)" +
         handlers + "}}";
}

const Json* Find(const Json& list, const std::string& path) {
  for (const auto& e : list)
    if (e["path"] == path) return &e;
  return nullptr;
}

// As many levels as the scene places, each by its index (ContentRules.h says which rules).
TEST(ThreeLevelsScenarioTest, EachLevelHasItsAreaJunkPlacesAndCelebration) {
  Scenario s;
  s.scene = ScenarioScene("shelter.json");
  s.frames = 3;
  const ScenarioResult r = s.Run();
  ASSERT_EQ(r.exitCode, 0) << r.error;
  ASSERT_GE(content::PlacedLevels(s.scene).size(), 2u) << "a shelter of more than one area";
  EXPECT_EQ(content::Lines(content::LevelRules(s.scene, nlohmann::json::parse(r.dump.dump()))), "");
}

TEST(ThreeLevelsScenarioTest, TheHeroCrossesToLevelTwoOnlyOverTheBuiltBridge) {
  const struct {
    const char* name;
    bool levelOneDone;
    bool bridgeBuilt;
    bool crosses;
  } cases[] = {
      {"level 1 unfinished: the locked gate", false, false, false},
      {"level 1 done, bridge still a ruin", true, false, false},
      {"bridge built", true, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scenario s;
    s.scene = ScenarioScene("shelter.json");
    s.dataFiles["save.txt"] = Save(7.f, c.levelOneDone, c.bridgeBuilt);
    // North along the path into level 2's junk, then stand still.
    s.script = "0.3 key up down\n2.7 key up up\n";
    s.seconds = 5.5;
    const ScenarioResult r = s.Run();
    ASSERT_EQ(r.exitCode, 0) << r.error;
    const float heroZ = r.dump["hero"]["position"][2].get<float>();
    EXPECT_EQ((*Find(r.dump["levels"], "Level 1"))["complete"], c.levelOneDone);
    // Level 2's junk worked so far, with the tools each calls for.
    std::set<std::string> toolsOfWorked;
    for (const auto& junk : r.dump["junk"])
      if (junk["path"].get<std::string>().rfind("Junk 2/", 0) == 0 && junk["hp"].get<double>() < junk["maxHp"].get<double>())
        for (const auto& tool : junk["tools"]) toolsOfWorked.insert(tool.get<std::string>());
    if (!c.crosses) {
      EXPECT_LT(heroZ, kRiverSouthBank);
      EXPECT_TRUE(toolsOfWorked.empty());
      continue;
    }
    EXPECT_GT(heroZ, 17.f);
    // Standing among level 2's junk the hero works one of them with the tool it calls for.
    ASSERT_TRUE(r.dump["hero"]["activeTool"].is_string());
    EXPECT_TRUE(toolsOfWorked.contains(r.dump["hero"]["activeTool"].get<std::string>())) << r.dump["hero"]["activeTool"];
  }
}

}  // namespace
}  // namespace shelter::test
