// The HUD of the bundled shelter, driven by scripted input: the junk count and a rising
// indicator after a gather, the unstuck button while walking, the haptics toggle and a
// pretended notch.
#include "support/Scenario.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace shelter::test {
namespace {

// These paths name the buttons in the bundled scene's hierarchy; renaming an object on the way
// breaks the clicks.
constexpr const char* kUnstuck = "HUD/Canvas/SafeArea/Buttons/Unstuck";
constexpr const char* kHaptics = "HUD/Canvas/SafeArea/Buttons/Haptics";

TEST(HudScenarioTest, AGatherCountsUpAndFloatsAnIndicator) {
  Scenario s;
  // The first dump is stamped 0.1 s, ahead of the walk that begins at 0.2 s, although it is listed
  // after the key lines.
  s.script =
      "0.2 key right down\n"
      "0.8 key right up\n"
      "0.1 dump start.json\n"
      "2.5 dump gathered.json\n";
  s.seconds = 4.5;
  const ScenarioResult r = s.Run();
  ASSERT_EQ(r.exitCode, 0) << r.error;
  const auto& start = r.scriptDumps.at("start.json")["hud"];
  ASSERT_EQ(start["labels"].size(), 2u) << "the junk and the chests' coins";
  EXPECT_EQ(start["labels"][0]["type"], 0);
  EXPECT_EQ(start["labels"][0]["text"], "0");
  EXPECT_EQ(start["labels"][1]["type"], 1);
  EXPECT_EQ(start["labels"][1]["text"], "0");
  EXPECT_TRUE(start["indicators"].empty());

  const auto& gathered = r.scriptDumps.at("gathered.json")["hud"];
  EXPECT_EQ(gathered["labels"][0]["text"], "3");
  EXPECT_GT(gathered["labels"][0]["iconScale"].get<double>(), 1.0) << "the icon pulses on the gain";
  ASSERT_EQ(gathered["indicators"].size(), 1u);
  EXPECT_EQ(gathered["indicators"][0]["text"], "+3 <sprite=0>");

  // The indicator has risen and gone back to the free labels; the count stays.
  EXPECT_TRUE(r.dump["hud"]["indicators"].empty());
  EXPECT_EQ(r.dump["hud"]["labels"][0]["text"], "3");
  EXPECT_EQ(r.dump["hud"]["labels"][0]["iconScale"], 1.0);
  EXPECT_EQ(r.dump["hud"]["labels"][1]["text"], "0");
  // The level bar grew with the level's first cleared junk.
  ASSERT_EQ(r.dump["hud"]["progressbars"].size(), 1u);
  // An empty bar already shows a fill of 0.05, so only a larger value proves progress.
  EXPECT_GT(r.dump["hud"]["progressbars"][0]["real"].get<double>(), 0.05);
  // Equal fills mean that the growth animation has finished.
  EXPECT_EQ(r.dump["hud"]["progressbars"][0]["real"], r.dump["hud"]["progressbars"][0]["target"]);
}

TEST(HudScenarioTest, UnstuckPutsAWalkingHeroBackAtTheStart) {
  Scenario s;
  // The key stays down throughout. The dump shares the click's time and stands before it, so it
  // has to catch the hero still far out. The last dump comes 0.04 s after the click, in which a
  // hero at 5 m/s walks about 0.2 m, hence the limit of 0.3.
  s.script = std::string("0.2 key right down\n") + "1.0 dump walking.json\n" + "1.0 click " + kUnstuck + "\n" +
             "1.04 dump back.json\n";
  s.seconds = 1.05;
  const ScenarioResult r = s.Run();
  ASSERT_EQ(r.exitCode, 0) << r.error;
  const double walked = r.scriptDumps.at("walking.json")["hero"]["position"][0].get<double>();
  const double back = r.scriptDumps.at("back.json")["hero"]["position"][0].get<double>();
  EXPECT_GT(walked, 2.0);
  EXPECT_LT(back, 0.3) << "at the start at once, still walking on from there";
}

TEST(HudScenarioTest, HapticsToggleStartsOnAndAClickStoresOff) {
  Scenario s;
  // No choice is stored yet, so a toggle that is off after one click must have started on.
  s.script = std::string("0.5 click ") + kHaptics + "\n";
  s.seconds = 1;
  const ScenarioResult first = s.Run();
  ASSERT_EQ(first.exitCode, 0) << first.error;
  EXPECT_EQ(first.dump["hud"]["haptics"]["isOn"], false);
  const auto files = first.DataFiles();
  ASSERT_TRUE(files.count("preferences.json"));
  // The stored value for off is -1.
  EXPECT_NE(files.at("preferences.json").find("-1"), std::string::npos) << files.at("preferences.json");

  Scenario again;
  // Reusing the first run's data folder is what carries preferences.json over.
  again.dataDir = first.dataDir;
  again.seconds = 0.2;
  const ScenarioResult second = again.Run();
  EXPECT_EQ(second.dump["hud"]["haptics"]["isOn"], false) << "the stored choice is shown";
}

// The screen rectangles of the HUD's label icons, level bar and buttons, by path.
std::map<std::string, nlohmann::ordered_json> HudRects(const nlohmann::ordered_json& hud) {
  std::map<std::string, nlohmann::ordered_json> rects;
  for (const auto& e : hud["labels"]) rects[e["path"].get<std::string>()] = e["iconRect"];
  for (const auto& e : hud["progressbars"]) rects[e["path"].get<std::string>()] = e["rect"];
  for (const char* one : {"haptics", "unstuck"}) rects[hud[one]["path"].get<std::string>()] = hud[one]["rect"];
  return rects;
}

// A notch on the left and a bar at the bottom: every element of the HUD moves inside what
// is left of the screen.
TEST(HudScenarioTest, ThePretendedSafeAreaHoldsTheHud) {
  Scenario full;
  full.frames = 2;
  const ScenarioResult whole = full.Run();
  ASSERT_EQ(whole.exitCode, 0) << whole.error;
  Scenario s = full;
  s.safeArea = glm::vec4(128.f, 36.f, 1024.f, 684.f);
  const ScenarioResult r = s.Run();
  ASSERT_EQ(r.exitCode, 0) << r.error;
  EXPECT_EQ(r.dump["hud"]["safeArea"], nlohmann::ordered_json::parse("[128.0, 36.0, 1024.0, 684.0]"));

  const auto before = HudRects(whole.dump["hud"]);
  const auto rects = HudRects(r.dump["hud"]);
  ASSERT_EQ(rects.size(), 5u) << "two labels, the level bar, the haptics and unstuck buttons";
  int moved = 0;
  for (const auto& [path, rect] : rects) {
    SCOPED_TRACE(path);
    ASSERT_TRUE(rect.is_array() && rect.size() == 4u) << rect;
    const double x = rect[0], y = rect[1], w = rect[2], h = rect[3];
    EXPECT_GT(w, 0.0);
    EXPECT_GT(h, 0.0);
    EXPECT_GE(x, 128.0 - 1e-3);
    EXPECT_GE(y, 36.0 - 1e-3);
    EXPECT_LE(x + w, 128.0 + 1024.0 + 1e-3);
    EXPECT_LE(y + h, 36.0 + 684.0 + 1e-3);
    moved += rect != before.at(path);
  }
  EXPECT_GT(moved, 0) << "the safe area moved nothing";
}

}  // namespace
}  // namespace shelter::test
