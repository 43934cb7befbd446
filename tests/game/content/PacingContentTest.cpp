// The bundled shelter as a player meets it: the level bar that fades is the one on screen,
// and every resource the player earns buys something.
#include "support/BundledSaveHandlers.h"
#include "support/Scenario.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace shelter::test {
namespace {

using Json = nlohmann::ordered_json;


Json ReadJson(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return Json::parse(text.str());
}

std::string Record(const std::string& guid, const std::string& type, const std::string& fields) {
  return "\"" + guid + "\":{\"$type\":\"" + type + ", Shelter\"," + fields + "}";
}

std::string Handler(const std::string& guid, const std::string& records) {
  return "\"" + guid + "\":{\"$type\":\"SaveHolder+SaveData+RecordMap, Shelter\"," + records + "}";
}

// Level 1 done but for one junk, the hero at (x, 0, z), the tutorial seen.
std::string AlmostDoneSave(const std::string& leftJunk, float x = 2.2f, float z = 0.f) {
  const Json scene = ReadJson(std::string(SHELTER_SOURCE_DIR) + "/assets/scenes/shelter.json");
  std::string junk;
  for (const auto& object : scene["objects"]) {
    if (object.value("name", "") != "Junk") continue;
    for (const auto& child : object["children"]) {
      if (child["name"] == leftJunk || child["name"] == "Boulder") continue;
      if (!junk.empty()) junk += ",";
      junk += Record(child["set"]["Junk"]["guid"], "Junk+JunkState", R"("IsCleared":true)");
    }
  }
  std::string built;
  for (const char* guid : {"1f475ccd-91ae-4d42-a434-2d92a77531e1", "c52c3949-3fd2-4e45-9b2c-c629e9fa0c33",
                           "0a30e0f4-54a5-441c-8f2c-dc8b55d9af1c"})
    built += (built.empty() ? "" : ",") + Record(guid, "Building+BuildingState", R"("IsBuilt":true)");
  const std::string hero =
      Record("Hero", "Hero+HeroState", R"("Position":{"$type":"Vector3, Shelter","x":)" + std::to_string(x) + R"(,"y":0.0,"z":)" +
                 std::to_string(z) + "}") + "," +
      Record("Tutorial", "TutorialController+TutorialState", R"("IsShowed":true)");
  return R"({"$type":"SaveHolder+SaveData, Shelter","Data":{"$type":"SaveHolder+SaveData+HandlerMap, Shelter",)" +
         Handler(kHeroHandler, hero) + "," + Handler(kJunkHandler, junk) + "," + Handler(kBuildingsHandler, built) +
         "}}";
}

TEST(PacingContentTest, TheBarOnScreenFadesOutOverASecondOnceItsLevelIsComplete) {
  const std::string dumps = FreshFolder("pacing-bar-fade") + "/";
  Scenario s;
  s.scene = ScenarioScene("shelter.json");
  s.dataFiles["save.txt"] = AlmostDoneSave("Grass 1");
  s.dt = 0.05;
  std::string script;
  for (int tenth = 5; tenth <= 80; tenth += 1) script += std::to_string(tenth / 10.0) + " dump " + dumps + "t" + std::to_string(tenth) + "\n";
  s.script = script;
  s.seconds = 8.2;
  const ScenarioResult r = s.Run();
  ASSERT_EQ(r.exitCode, 0) << r.error;

  // The bar the player sees is the one that fades.
  ASSERT_EQ(r.dump["levelBars"].size(), 1u);
  EXPECT_EQ(r.dump["levelBars"][0]["group"], "HUD/Canvas/SafeArea/Level");
  // It showed while the last grass was worked, then faded to nothing within about a second
  // of the level completing.
  double completedAt = -1;
  double shownBefore = 0;
  double goneAt = -1;
  for (int tenth = 5; tenth <= 80; ++tenth) {
    const Json& d = r.scriptDumps.at(dumps + "t" + std::to_string(tenth));
    const double alpha = d["levelBars"][0]["alpha"].get<double>();
    const bool complete = d["levels"][0]["complete"].get<bool>();
    if (complete && completedAt < 0) {
      completedAt = tenth / 10.0;
      shownBefore = alpha;
    }
    if (completedAt >= 0 && goneAt < 0 && alpha == 0) goneAt = tenth / 10.0;
  }
  ASSERT_GT(completedAt, 0) << "the last grass was never cleared";
  EXPECT_GT(shownBefore, 0.8);
  ASSERT_GT(goneAt, 0) << "the bar never faded";
  EXPECT_NEAR(goneAt - completedAt, 1.0, 0.25);
}

// The banner of the celebration: up while its camera has the view, gone before and after.
TEST(PacingContentTest, TheCelebrationShowsItsBannerWhileItsCameraHasTheView) {
  const std::string dumps = FreshFolder("pacing-banner") + "/";
  Scenario s;
  s.scene = ScenarioScene("shelter.json");
  s.dataFiles["save.txt"] = AlmostDoneSave("Grass 1");
  std::string script;
  for (int tenth = 5; tenth <= 100; tenth += 5) script += std::to_string(tenth / 10.0) + " dump " + dumps + "t" + std::to_string(tenth) + "\n";
  s.script = script;
  s.seconds = 10.2;
  const ScenarioResult r = s.Run();
  ASSERT_EQ(r.exitCode, 0) << r.error;
  int withBanner = 0;
  bool seenDone = false;
  for (int tenth = 5; tenth <= 100; tenth += 5) {
    SCOPED_TRACE(tenth);
    const Json& d = r.scriptDumps.at(dumps + "t" + std::to_string(tenth));
    const Json* banner = nullptr;
    for (const auto& m : d["mirrors"])
      if (m["target"] == "Celebration HUD/Canvas/Banner") banner = &m;
    ASSERT_NE(banner, nullptr);
    const Json& celebration = d["celebrations"][0];
    // Running and not yet done: the camera has the view (until the animals are out).
    const bool cameraOn = celebration["running"].get<bool>() && !celebration["complete"].get<bool>();
    EXPECT_EQ((*banner)["shown"].get<bool>(), cameraOn);
    withBanner += cameraOn;
    seenDone = seenDone || celebration["complete"].get<bool>();
  }
  EXPECT_GE(withBanner, 4) << "the banner stays up for the animals' appearance (about 3.5 s)";
  EXPECT_TRUE(seenDone);
}

// The level's last junk cleared beside the bridge: the bridge's buy control comes up while
// the celebration runs, and it keeps clear of the banner rather than showing through it.
TEST(PacingContentTest, NoWorldControlCoversTheCelebrationBanner) {
  const std::string dumps = FreshFolder("pacing-banner-clear") + "/";
  Scenario s;
  s.scene = ScenarioScene("shelter.json");
  s.dataFiles["save.txt"] = AlmostDoneSave("Garbage 4", 1.f, 8.2f);
  std::string script;
  for (int tenth = 5; tenth <= 120; tenth += 5) script += std::to_string(tenth / 10.0) + " dump " + dumps + "t" + std::to_string(tenth) + "\n";
  s.script = script;
  s.seconds = 12.2;
  const ScenarioResult r = s.Run();
  ASSERT_EQ(r.exitCode, 0) << r.error;
  int bannerWithControls = 0;
  for (int tenth = 5; tenth <= 120; tenth += 5) {
    SCOPED_TRACE(tenth);
    const Json& d = r.scriptDumps.at(dumps + "t" + std::to_string(tenth));
    const Json* banner = nullptr;
    for (const auto& m : d["mirrors"])
      if (m["target"] == "Celebration HUD/Canvas/Banner" && m["shown"].get<bool>()) banner = &m;
    if (!banner) continue;
    const Json& b = (*banner)["screenRect"];
    bool any = false;
    for (const auto& c : d["worldControls"]) {
      if (!c["shown"].get<bool>()) continue;
      any = true;
      const Json& w = c["screenRect"];
      const bool apart = w[2].get<double>() <= b[0].get<double>() || b[2].get<double>() <= w[0].get<double>() ||
                         w[3].get<double>() <= b[1].get<double>() || b[3].get<double>() <= w[1].get<double>();
      EXPECT_TRUE(apart) << c["path"] << " " << w.dump() << " over the banner " << b.dump();
    }
    bannerWithControls += any;
  }
  EXPECT_GE(bannerWithControls, 1) << "no control came up during the celebration: the case is not met";
}

const Json* Find(const Json& list, const std::string& path) {
  for (const auto& e : list)
    if (e["path"] == path) return &e;
  return nullptr;
}

TEST(PacingContentTest, AWorkBarShowsOverTheJunkFillsAsItWearsAndGoesWhenTheWorkStops) {
  const std::string dumps = FreshFolder("pacing-work-bar") + "/";
  struct Case {
    const char* name;
    const char* script;  // after standing by the crate for two seconds
    bool cleared;
  } cases[] = {
      {"the crate cleared", "", true},
      {"the player walks off", "2.0 key left down\n2.6 key left up\n", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scenario s;
    s.scene = ScenarioScene("shelter.json");
    s.dataFiles["save.txt"] = AlmostDoneSave("Crate 2", 4.7f, 5.f);
    s.script = "1.0 dump " + dumps + "a\n1.8 dump " + dumps + "b\n" + c.script;
    s.seconds = 6;
    const ScenarioResult r = s.Run();
    ASSERT_EQ(r.exitCode, 0) << r.error;
    const std::string path = "Junk/Crate 2/Work Bar";
    const Json* a = Find(r.scriptDumps.at(dumps + "a")["workBars"], path);
    const Json* b = Find(r.scriptDumps.at(dumps + "b")["workBars"], path);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // While the hero works it, the bar hangs over the crate and fills.
    EXPECT_TRUE((*a)["shown"].get<bool>());
    EXPECT_GT((*a)["filled"].get<double>(), 0.0);
    EXPECT_GT((*b)["filled"].get<double>(), (*a)["filled"].get<double>());
    EXPECT_LT((*b)["filled"].get<double>(), 1.0);
    const Json* crate = Find(r.scriptDumps.at(dumps + "b")["junk"], "Junk/Crate 2");
    ASSERT_NE(crate, nullptr);
    EXPECT_NEAR((*b)["filled"].get<double>(), 1.0 - (*crate)["hp"].get<double>() / (*crate)["maxHp"].get<double>(), 1e-3);
    EXPECT_GT((*a)["position"][1].get<double>(), 1.0);
    EXPECT_NEAR((*a)["position"][0].get<double>(), 6.0, 1e-3);
    // Other junk shows none.
    int shown = 0;
    for (const auto& bar : r.scriptDumps.at(dumps + "b")["workBars"]) shown += bar["shown"].get<bool>();
    EXPECT_EQ(shown, 1);
    // Cleared or left, it is gone.
    const Json* end = Find(r.dump["workBars"], path);
    ASSERT_NE(end, nullptr);
    EXPECT_FALSE((*end)["shown"].get<bool>());
    const Json* last = Find(r.dump["junk"], "Junk/Crate 2");
    EXPECT_EQ((*last)["hp"].get<double>() == 0.0, c.cleared);
  }
}

// The boulder behind the start: no tool cleans it, so its tools panel shows (none lit) when the hero
// comes near, and it is in no level's list, so the level completes without it.
TEST(PacingContentTest, TheBoulderShowsItsToolsPanelAndCountsInNoLevel) {
  Scenario s;
  s.scene = ScenarioScene("shelter.json");
  const Json scene = ReadJson(std::string(SHELTER_SOURCE_DIR) + "/assets/scenes/shelter.json");
  const Json* boulder = nullptr;
  for (const auto& object : scene["objects"])
    if (object.value("name", "") == "Junk")
      for (const auto& child : object["children"])
        if (child["name"] == "Boulder") boulder = &child;
  ASSERT_NE(boulder, nullptr);
  // Just south of it, where nothing else is within reach.
  s.dataFiles["save.txt"] =
      AlmostDoneSave("Grass 1", (*boulder)["position"][0].get<float>(), (*boulder)["position"][2].get<float>() - 1.7f);
  s.seconds = 2;
  const ScenarioResult r = s.Run();
  ASSERT_EQ(r.exitCode, 0) << r.error;
  const Json* junk = Find(r.dump["junk"], "Junk/Boulder");
  ASSERT_NE(junk, nullptr);
  EXPECT_TRUE((*junk)["tools"].empty());
  EXPECT_GT((*junk)["hp"].get<double>(), 0.0);
  bool panel = false;
  for (const auto& control : r.dump["worldControls"])
    panel = panel || (control["path"].get<std::string>().find("JunkTools") != std::string::npos &&
                      control["visibility"].get<double>() > 0.9);
  EXPECT_TRUE(panel) << r.dump["worldControls"];
  for (const auto& level : r.dump["levels"])
    for (const auto& listed : level["junks"]) EXPECT_NE(listed, "Junk/Boulder") << level["path"];
}

// Every resource type that junk or chests pay is a price somewhere: a building place
// (resource 0) or a shop's upgrades.
TEST(PacingContentTest, EveryResourceTheShelterPaysHasSomethingToBuy) {
  Scenario s;
  s.scene = ScenarioScene("shelter.json");
  s.frames = 2;
  const ScenarioResult r = s.Run();
  ASSERT_EQ(r.exitCode, 0) << r.error;

  // What the running shelter pays: junk rewards and chests.
  std::set<int> earned;
  for (const auto& junk : r.dump["junk"])
    if (junk["reward"].is_object()) earned.insert(junk["reward"]["type"].get<int>());
  for (const auto& chest : r.dump["chests"]) earned.insert(chest["rewardType"].get<int>());
  // What it sells: places in resource 0, upgrades in each shop's own resource.
  std::set<int> spent;
  for (const auto& place : r.dump["buildings"])
    if (place.value("price", 0L) > 0) spent.insert(0);
  for (const auto& shop : r.dump["shops"]) spent.insert(shop["priceType"].get<int>());

  ASSERT_FALSE(earned.empty());
  for (int type : earned) EXPECT_TRUE(spent.contains(type)) << "resource " << type << " is earned and never spent";
  // Both counts are on the HUD.
  for (int type : earned) {
    bool shown = false;
    for (const auto& label : r.dump["hud"]["labels"]) shown = shown || label.value("type", -1) == type;
    EXPECT_TRUE(shown) << "no HUD label counts resource " << type;
  }
}

}  // namespace
}  // namespace shelter::test
