// The bundled shelter's building places played headless: a place is walked to, bought with
// a scripted tap on its control's button and paid for, the save keeps it built, and the
// next start shows it standing with nothing on offer there. Buying the bridge reports the
// next level's start and saves at once.
#include "engine/platform/JsonLinesAnalyticsSink.h"
#include "support/BundledSaveHandlers.h"
#include "support/Scenario.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace shelter::test {
namespace {

constexpr const char* kFeedingStation = "1f475ccd-91ae-4d42-a434-2d92a77531e1";
constexpr const char* kBridge = "a16d9887-f4d2-45c3-ba47-a6e54566d1e0";
constexpr const char* kBuyButton = "HUD/Canvas/WorldControls/BuyBuilding/Buy";

// A save holding `junk` of resource 0 and, when given, the hero's position.
std::string ReadFile(const std::string& path);

// Save records for a finished first level: every junk of the bundled scene cleared and the
// three buildings of level 1 standing, so level 1 is complete and its bridge is on offer.
std::string LevelOneComplete() {
  const auto scene =
      nlohmann::json::parse(ReadFile(std::string(SHELTER_SOURCE_DIR) + "/assets/scenes/shelter.json"));
  std::string junk;
  for (const auto& object : scene["objects"]) {
    if (object.value("name", "") != "Junk") continue;
    for (const auto& child : object["children"])
      junk += "\"" + child["set"]["Junk"]["guid"].get<std::string>() +
              R"(":{"$type":"Junk+JunkState, Shelter","IsCleared":true},)";
  }
  junk.pop_back();
  std::string built;
  for (const char* guid : {kFeedingStation, "c52c3949-3fd2-4e45-9b2c-c629e9fa0c33", "0a30e0f4-54a5-441c-8f2c-dc8b55d9af1c"})
    built += std::string("\"") + guid + R"(":{"$type":"Building+BuildingState, Shelter","IsBuilt":true},)";
  built.pop_back();
  return std::string("\"c3a1f0d2-5b7e-4f19-8d46-2e9b7a0c5f13\":{\"$type\":\"SaveHolder+SaveData+RecordMap, Shelter\",") + junk +
         "},\"" + kBuildingsHandler + "\":{\"$type\":\"SaveHolder+SaveData+RecordMap, Shelter\"," + built + "},";
}

std::string SaveWith(int junk, const char* heroAt = nullptr, const std::string& handlers = {}) {
  std::string hero;
  if (heroAt)
    hero = std::string(R"("4b8e2f1c-7d3a-4e6b-9a51-0c2d8f6e3b71":{"$type":"SaveHolder+SaveData+RecordMap, Shelter",)") +
           R"("Hero":{"$type":"Hero+HeroState, Shelter","Position":{"$type":"Vector3, Shelter",)" + heroAt + "}}},";
  return std::string(R"({"$type":"SaveHolder+SaveData, Shelter","Data":{"$type":"SaveHolder+SaveData+HandlerMap, Shelter",)") +
         hero + handlers + R"("global":{"$type":"SaveHolder+SaveData+RecordMap, Shelter","inventory":{"$type":"Inventory+InventoryData, Shelter",)" +
         R"("Items":[{"$type":"InventoryItem, Shelter","ItemType":0,"ItemCount":)" + std::to_string(junk) + "}]}}}}";
}

const nlohmann::ordered_json* PlaceAt(const nlohmann::ordered_json& dump, const std::string& path) {
  for (const auto& p : dump["buildings"])
    if (p["path"] == path) return &p;
  return nullptr;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(BuildingsScenarioTest, TheFirstAreaOffersItsPlacesWithTheirConditions) {
  Scenario s;
  s.scene = ScenarioScene("shelter.json");
  s.frames = 3;
  const ScenarioResult r = s.Run();
  ASSERT_EQ(r.exitCode, 0) << r.error;
  const struct {
    const char* path;
    bool available;
  } expected[] = {
      {"Buildings/Feeding Station Place", true},
      {"Buildings/Kennel Place", false},     // its junk zone is still dirty
      {"Buildings/Cat House Place", false},  // the kennel does not stand yet
      {"Buildings/Decorations Place", true},
      {"Bridge 2/Bridge Place", false},  // level 1 is not complete
  };
  for (const auto& e : expected) {
    SCOPED_TRACE(e.path);
    const auto* place = PlaceAt(r.dump, e.path);
    ASSERT_NE(place, nullptr);
    EXPECT_EQ((*place)["available"], e.available);
    EXPECT_EQ((*place)["built"], false);
  }
  EXPECT_EQ((*PlaceAt(r.dump, "Buildings/Decorations Place"))["choices"].size(), 3u);
  EXPECT_TRUE(r.dump["worldControls"].empty());
}

TEST(BuildingsScenarioTest, WalkingToAPlaceAndTappingItsButtonBuysAndSavesIt) {
  const std::string shown = FreshFolder("buildings-scenario") + "/shown.json";
  Scenario first;
  first.scene = ScenarioScene("shelter.json");
  first.dataFiles["save.txt"] = SaveWith(25);
  first.script = "0.2 key left down\n"
                 "0.55 key left up\n"
                 "1.5 dump " + shown + "\n"
                 "1.6 click " + kBuyButton + "\n";
  first.seconds = 4;
  const ScenarioResult r = first.Run();
  ASSERT_EQ(r.exitCode, 0) << r.error;

  // Faded in beside the place, its one button enabled by the money.
  ASSERT_TRUE(r.scriptDumps.contains(shown));
  const auto& before = r.scriptDumps.at(shown);
  ASSERT_EQ(before["worldControls"].size(), 1u);
  const auto& control = before["worldControls"][0];
  EXPECT_TRUE(control["shown"].get<bool>());
  EXPECT_EQ(control["visibility"], 1.0);
  ASSERT_EQ(control["buttons"].size(), 1u);
  EXPECT_EQ(control["buttons"][0]["path"], kBuyButton);
  EXPECT_TRUE(control["buttons"][0]["interactable"].get<bool>());
  EXPECT_FALSE((*PlaceAt(before, "Buildings/Feeding Station Place"))["built"].get<bool>());

  // Bought: built, paid, the control gone, the record saved as built.
  const auto* place = PlaceAt(r.dump, "Buildings/Feeding Station Place");
  ASSERT_NE(place, nullptr);
  EXPECT_TRUE((*place)["built"].get<bool>());
  EXPECT_FALSE((*place)["available"].get<bool>());
  EXPECT_EQ(r.dump["inventory"], nlohmann::ordered_json::parse(R"([{ "type": 0, "count": 15 }])"));
  EXPECT_TRUE(r.dump["worldControls"].empty());
  const nlohmann::json save = nlohmann::json::parse(r.save);
  EXPECT_TRUE(save["Data"][kBuildingsHandler][kFeedingStation]["IsBuilt"].get<bool>());
  EXPECT_EQ(save["Data"][kBuildingsHandler][kFeedingStation]["$type"], "Building+BuildingState, Shelter");

  // The next start: standing at once, nothing offered although the hero is right there.
  Scenario second;
  second.scene = ScenarioScene("shelter.json");
  second.dataDir = r.dataDir;
  second.seconds = 2;
  const ScenarioResult again = second.Run();
  ASSERT_EQ(again.exitCode, 0) << again.error;
  const auto* restored = PlaceAt(again.dump, "Buildings/Feeding Station Place");
  ASSERT_NE(restored, nullptr);
  EXPECT_TRUE((*restored)["built"].get<bool>());
  EXPECT_FALSE((*restored)["available"].get<bool>());
  EXPECT_TRUE(again.dump["worldControls"].empty());
  EXPECT_EQ(again.dump["inventory"], r.dump["inventory"]);
}

// The marker over a place says it can be bought: it shows while the place is on offer and
// the hero is elsewhere, makes way for the place's own control while he stands there, and
// is gone for good once the building stands, after a restart too.
TEST(BuildingsScenarioTest, APlacesMarkerShowsWhileItCanBeBoughtAndGoesOnceItStands) {
  const std::string folder = FreshFolder("place-markers");
  const std::string atStart = folder + "/start.json";
  const std::string atPlace = folder + "/at-place.json";
  Scenario first;
  first.scene = ScenarioScene("shelter.json");
  first.dataFiles["save.txt"] = SaveWith(25);
  first.script = "0.1 dump " + atStart + "\n"
                 "0.2 key left down\n"
                 "0.55 key left up\n"
                 "1.5 dump " + atPlace + "\n"
                 "1.6 click " + kBuyButton + "\n";
  first.seconds = 4;
  const ScenarioResult r = first.Run();
  ASSERT_EQ(r.exitCode, 0) << r.error;
  const auto indicator = [](const nlohmann::ordered_json& dump, const char* path) {
    const auto* place = PlaceAt(dump, path);
    return place ? (*place)["indicator"] : nlohmann::ordered_json("no such place");
  };
  const struct {
    const char* path;
    bool atStart, atPlace, bought;
  } expected[] = {
      {"Buildings/Feeding Station Place", true, false, false},  // on offer; then his control shows; then built
      {"Buildings/Kennel Place", false, false, false},           // its junk zone is still dirty
      {"Buildings/Cat House Place", false, false, false},        // the kennel does not stand yet
      {"Buildings/Decorations Place", true, true, true},         // on offer, the hero never there
  };
  for (const auto& e : expected) {
    SCOPED_TRACE(e.path);
    EXPECT_EQ(indicator(r.scriptDumps.at(atStart), e.path), e.atStart);
    EXPECT_EQ(indicator(r.scriptDumps.at(atPlace), e.path), e.atPlace);
    EXPECT_EQ(indicator(r.dump, e.path), e.bought);
  }
  ASSERT_TRUE((*PlaceAt(r.dump, "Buildings/Feeding Station Place"))["built"].get<bool>());

  Scenario again;
  again.scene = ScenarioScene("shelter.json");
  again.dataDir = r.dataDir;
  again.script = "0.1 dump " + folder + "/restart.json\n";
  again.seconds = 1;
  const ScenarioResult restarted = again.Run();
  ASSERT_EQ(restarted.exitCode, 0) << restarted.error;
  EXPECT_EQ(indicator(restarted.scriptDumps.at(folder + "/restart.json"), "Buildings/Feeding Station Place"), false);
  EXPECT_EQ(indicator(restarted.scriptDumps.at(folder + "/restart.json"), "Buildings/Decorations Place"), true);
}

// The old kennel is authored as standing (`DefaultStay`): it stands in the very first frame
// of a fresh game, offers nothing, and the save holds it as built.
TEST(BuildingsScenarioTest, TheOldKennelStandsFromTheFirstFrameAndIsSaved) {
  constexpr const char* kOldKennel = "5d0c7e3a-2b1f-4a96-9e58-3f7c1b2d4e60";
  Scenario s;
  s.scene = ScenarioScene("shelter.json");
  s.frames = 1;
  const ScenarioResult r = s.Run();
  ASSERT_EQ(r.exitCode, 0) << r.error;
  const auto* place = PlaceAt(r.dump, "Buildings/Old Kennel Place");
  ASSERT_NE(place, nullptr);
  EXPECT_EQ((*place)["building"], "Buildings/Old Kennel Place/Kennel");
  EXPECT_TRUE((*place)["built"].get<bool>());
  EXPECT_FALSE((*place)["available"].get<bool>());
  EXPECT_EQ((*place)["indicator"], false);
  const nlohmann::json save = nlohmann::json::parse(r.save);
  ASSERT_TRUE(save["Data"][kBuildingsHandler].contains(kOldKennel)) << r.save;
  EXPECT_TRUE(save["Data"][kBuildingsHandler][kOldKennel]["IsBuilt"].get<bool>());
  // No level waits for it: it is in no level's list of places to build.
  ASSERT_FALSE(r.dump["levels"].empty());
  for (const auto& level : r.dump["levels"])
    for (const auto& path : level["places"]) EXPECT_NE(path, "Buildings/Old Kennel Place") << level["path"];
}

TEST(BuildingsScenarioTest, TappingAChoiceBuildsThatDecorationForFree) {
  Scenario s;
  s.scene = ScenarioScene("shelter.json");
  s.dataFiles["save.txt"] = SaveWith(7);
  const std::string offered = FreshFolder("decoration-offer") + "/offered.json";
  s.script = "0.2 key right down\n"
             "0.5 key right up\n"
             "1.4 dump " + offered + "\n"
             "1.5 click HUD/Canvas/WorldControls/SelectBuilding/Row/Flower Bed\n";
  s.seconds = 3;
  const ScenarioResult r = s.Run();
  ASSERT_EQ(r.exitCode, 0) << r.error;
  const auto* place = PlaceAt(r.dump, "Buildings/Decorations Place");
  ASSERT_NE(place, nullptr);
  EXPECT_EQ((*place)["building"], "Buildings/Decorations Place/Flower Bed");
  EXPECT_TRUE((*place)["built"].get<bool>());
  EXPECT_FALSE((*place)["available"].get<bool>());
  const auto& choices = (*place)["choices"];
  ASSERT_EQ(choices.size(), 3u);
  EXPECT_FALSE(choices[0]["built"].get<bool>());
  EXPECT_TRUE(choices[1]["built"].get<bool>());
  EXPECT_FALSE(choices[2]["built"].get<bool>());
  EXPECT_EQ(r.dump["inventory"], nlohmann::ordered_json::parse(R"([{ "type": 0, "count": 7 }])"));
  // Each choice says which building it builds, in words and with its building's icon, a
  // sprite the UI's sheet can draw.
  const auto& controls = r.scriptDumps.at(offered)["worldControls"];
  ASSERT_EQ(controls.size(), 1u);
  std::map<std::string, std::string> texts;
  std::map<std::string, std::string> icons;
  for (const auto& button : controls[0]["buttons"]) {
    texts[button["path"]] = button["text"].is_string() ? button["text"] : "";
    icons[button["path"]] = button["icon"].is_string() ? button["icon"] : "";
  }
  const std::string row = "HUD/Canvas/WorldControls/SelectBuilding/Row/";
  EXPECT_EQ(texts, (std::map<std::string, std::string>{
                       {row + "Bench", "长椅"}, {row + "Flower Bed", "花坛"}, {row + "Water Bowl", "水盆"}}));
  EXPECT_EQ(icons, (std::map<std::string, std::string>{
                       {row + "Bench", "bench"}, {row + "Flower Bed", "flowerbed"}, {row + "Water Bowl", "waterbowl"}}));
  const auto sheet = nlohmann::json::parse(ReadFile(std::string(SHELTER_SOURCE_DIR) + "/assets/ui/sprites.json"));
  for (const auto& [path, icon] : icons) {
    const auto& sprites = sheet["sprites"];
    EXPECT_TRUE(std::any_of(sprites.begin(), sprites.end(), [&](const auto& s) { return s["name"] == icon; }))
        << path << ": no sprite \"" << icon << "\" in assets/ui/sprites.json";
  }
}

TEST(BuildingsScenarioTest, TheFreeDecorationChoiceLeavesTheHeroInSight) {
  // The first level's decorations place sits beside the first grass: its control must not
  // cover the hero walking from the start towards that grass, nor after cutting it.
  Scenario s;
  s.scene = ScenarioScene("shelter.json");
  const std::string folder = FreshFolder("decoration-choice");
  const std::string onTheWay = folder + "/on-the-way.json";
  const std::string afterGrass = folder + "/after-grass.json";
  s.script = "0.2 key right down\n0.5 key right up\n1.2 dump " + onTheWay +
             "\n1.3 key right down\n1.5 key right up\n5.5 dump " + afterGrass + "\n";
  s.seconds = 5.6;
  const ScenarioResult r = s.Run();
  ASSERT_EQ(r.exitCode, 0) << r.error;
  for (const std::string& name : {onTheWay, afterGrass}) {
    SCOPED_TRACE(name);
    const auto& dump = r.scriptDumps.at(name);
    const auto& controls = dump["worldControls"];
    ASSERT_EQ(controls.size(), 1u);
    EXPECT_EQ(controls[0]["path"], "HUD/Canvas/WorldControls/SelectBuilding");
    EXPECT_EQ(controls[0]["visibility"], 1.0);
    const auto& rect = controls[0]["screenRect"];
    for (const char* part : {"feet", "head"}) {
      const auto& p = dump["hero"]["screen"][part];
      const bool covered = p[0] >= rect[0] && p[0] < rect[2] && p[1] >= rect[1] && p[1] < rect[3];
      EXPECT_FALSE(covered) << part << " at " << p << " under " << rect;
    }
  }
}

TEST(BuildingsScenarioTest, BuyingTheBridgeReportsTheNextLevelsStartAndSavesAtOnce) {
  Scenario s;
  s.scene = ScenarioScene("shelter.json");
  // The bridge is on offer once level 1 is complete.
  s.dataFiles["save.txt"] = SaveWith(20, R"("x":0.0,"y":0.0,"z":9.2)", LevelOneComplete());
  s.script = std::string("1.5 click ") + kBuyButton + "\n";
  s.seconds = 2;
  const ScenarioResult r = s.Run();
  ASSERT_EQ(r.exitCode, 0) << r.error;
  EXPECT_EQ(r.LogCount("Level started: 2"), 1);
  EXPECT_TRUE((*PlaceAt(r.dump, "Bridge 2/Bridge Place"))["built"].get<bool>());

  const std::string analytics = ReadFile(r.dataDir + "/analytics.jsonl");
  const JsonLinesAnalyticsSink::Contents events = JsonLinesAnalyticsSink::Read(analytics);
  EXPECT_EQ(events.torn, 0);
  int starts = 0;
  for (const auto& event : events.events) {
    if (event["kind"] != "progression") continue;
    EXPECT_EQ(event["name"], "Level 2");
    EXPECT_EQ(event["status"], "Start");
    EXPECT_GT(event["time"].get<double>(), 1.0);
    ++starts;
  }
  EXPECT_EQ(starts, 1);
  const nlohmann::json save = nlohmann::json::parse(r.save);
  EXPECT_TRUE(save["Data"][kBridgeHandler][kBridge]["IsBuilt"].get<bool>());
  // Saved at once: the forced save follows the report, well before the quit's save.
  std::vector<std::string> texts;
  for (const LogLine& line : r.log) texts.push_back(line.text);
  const auto started = std::find(texts.begin(), texts.end(), "Level started: 2");
  ASSERT_NE(started, texts.end());
  ASSERT_NE(started + 1, texts.end());
  EXPECT_EQ(*(started + 1), "Forced save");
  EXPECT_LT(started - texts.begin(), std::find(texts.begin(), texts.end(), "On app quit. Save game data") - texts.begin());

  // Started again with the bridge standing: no second Start.
  Scenario again;
  again.scene = ScenarioScene("shelter.json");
  again.dataDir = r.dataDir;
  again.seconds = 2;
  const ScenarioResult restored = again.Run();
  ASSERT_EQ(restored.exitCode, 0) << restored.error;
  EXPECT_EQ(restored.LogCount("Level started: 2"), 0);
  EXPECT_EQ(ReadFile(r.dataDir + "/analytics.jsonl"), analytics);
}

}  // namespace
}  // namespace shelter::test
