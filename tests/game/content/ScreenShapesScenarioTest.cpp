// The bundled shelter on phones upright and on wide monitors, with notches: walking to
// each place of the first level, its chests and its shop, every control shown lies whole
// inside the safe area, clear of the HUD and of any other control shown with it; the hero
// stays in the middle of the view and big enough to see; the HUD's parts never overlap.
#include "support/Scenario.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>

#include <string>
#include <vector>

namespace shelter::test {
namespace {

using Json = nlohmann::ordered_json;

struct Screen {
  const char* name;
  int width;
  int height;
  glm::vec4 safe;  // x, y, width, height from the bottom left
  float uiScale;
};

// Notches and home bars as phones have them, in pixels.
const Screen kScreens[] = {
    {"360x640 upright", 360, 640, {0, 16, 360, 600}, 1.f},
    {"720x1280 upright", 720, 1280, {0, 34, 720, 1190}, 1.f},
    {"1170x2532 upright at 3 pixels a unit", 1170, 2532, {0, 102, 1170, 2289}, 3.f},
    {"1280x720 landscape", 1280, 720, {0, 0, 1280, 720}, 1.f},
    {"2560x1080 with side notches", 2560, 1080, {88, 0, 2384, 1080}, 1.f},
};

// A save that puts the hero at (x, z) with plenty of both resources, so every control
// offers its action.
std::string SaveAt(double x, double z) {
  Json save = Json::parse(R"({"$type": "SaveHolder+SaveData, Shelter",
    "Data": {"$type": "SaveHolder+SaveData+HandlerMap, Shelter",
      "4b8e2f1c-7d3a-4e6b-9a51-0c2d8f6e3b71": {"$type": "SaveHolder+SaveData+RecordMap, Shelter",
        "Hero": {"$type": "Hero+HeroState, Shelter", "Position": {"$type": "Vector3, Shelter", "x": 0, "y": 0, "z": 0}}},
      "global": {"$type": "SaveHolder+SaveData+RecordMap, Shelter",
        "inventory": {"$type": "Inventory+InventoryData, Shelter", "Items": [
          {"$type": "InventoryItem, Shelter", "ItemType": 0, "ItemCount": 200},
          {"$type": "InventoryItem, Shelter", "ItemType": 1, "ItemCount": 200}]}}}})");
  Json& at = save["Data"]["4b8e2f1c-7d3a-4e6b-9a51-0c2d8f6e3b71"]["Hero"]["Position"];
  at["x"] = x;
  at["z"] = z;
  return save.dump();
}

struct Box {
  double x0, y0, x1, y1;
};

Box BoxOf(const Json& r) { return {r[0].get<double>(), r[1].get<double>(), r[2].get<double>(), r[3].get<double>()}; }

bool Overlap(const Box& a, const Box& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }

bool Inside(const Box& a, const glm::vec4& s) {
  constexpr double slack = 0.01;
  return a.x0 >= s.x - slack && a.y0 >= s.y - slack && a.x1 <= s.x + s.z + slack && a.y1 <= s.y + s.w + slack;
}

std::string Text(const Box& b) {
  return "[" + std::to_string(b.x0) + ", " + std::to_string(b.y0) + ", " + std::to_string(b.x1) + ", " +
         std::to_string(b.y1) + "]";
}

// Everything one state shows must keep to the rules; returns the paths of the controls
// shown, so a caller can tell it saw what it came for.
std::vector<std::string> CheckFrame(const Json& dump, const Screen& screen, const std::string& where) {
  SCOPED_TRACE(where);
  std::vector<std::string> shown;
  const Json& layout = dump["hud"]["layout"];
  EXPECT_TRUE(layout.is_object());
  if (!layout.is_object()) return shown;
  std::vector<std::pair<std::string, Box>> hud;
  for (const Json& r : layout["rects"]) hud.emplace_back(r["path"].get<std::string>(), BoxOf(r["screenRect"]));
  EXPECT_GE(hud.size(), 5u) << "the labels' room, the level panel and the buttons";
  for (std::size_t i = 0; i < hud.size(); ++i) {
    EXPECT_TRUE(Inside(hud[i].second, screen.safe)) << hud[i].first << " " << Text(hud[i].second);
    for (std::size_t j = i + 1; j < hud.size(); ++j)
      EXPECT_FALSE(Overlap(hud[i].second, hud[j].second)) << hud[i].first << " over " << hud[j].first;
  }
  std::vector<std::pair<std::string, Box>> controls;
  for (const Json& c : dump["worldControls"]) {
    if (!c["shown"].get<bool>()) continue;
    const std::string path = c["path"].get<std::string>();
    const Box box = BoxOf(c["screenRect"]);
    shown.push_back(path);
    EXPECT_TRUE(Inside(box, screen.safe)) << path << " " << Text(box) << " leaves the safe area";
    for (const auto& [part, r] : hud) EXPECT_FALSE(Overlap(box, r)) << path << " " << Text(box) << " covers " << part;
    for (const auto& [other, r] : controls) EXPECT_FALSE(Overlap(box, r)) << path << " covers " << other;
    controls.emplace_back(path, box);
  }
  // The hero in the middle of the view, tall enough to see.
  const Json& feet = dump["hero"]["screen"]["feet"];
  const Json& head = dump["hero"]["screen"]["head"];
  const double x = feet[0].get<double>() / screen.width;
  const double y = feet[1].get<double>() / screen.height;
  EXPECT_GE(x, 0.25) << "hero at " << feet;
  EXPECT_LE(x, 0.75) << "hero at " << feet;
  EXPECT_GE(y, 0.30) << "hero at " << feet;
  EXPECT_LE(y, 0.70) << "hero at " << feet;
  EXPECT_GE((head[1].get<double>() - feet[1].get<double>()) / screen.height, 0.08) << "hero from " << feet << " to " << head;
  return shown;
}

struct Visit {
  const char* what;
  double x, z;             // where the hero starts
  std::string script;      // what he does there (the dumps are added)
  const char* expected;    // a control that must show on the way
  bool twoAtOnce;          // walking from one control to the next shows both for a while
};

const Visit kVisits[] = {
    {"the feeding station's buy control", -2.0, -0.3, "", "HUD/Canvas/WorldControls/BuyBuilding", false},
    {"the decoration choice, then the first chest beside it", 2.8, -2.7, "0.6 key left down\n0.9 key left up\n",
     "HUD/Canvas/WorldControls/SelectBuilding", true},
    {"the second chest, collected under the chest camera", 6.8, -7.4,
     "0.6 click HUD/Canvas/WorldControls/ChestControl/CollectButton\n", "HUD/Canvas/WorldControls/ChestControl", false},
    {"the shop, left of the path", -3.0, 2.6, "", "HUD/Canvas/WorldControls/ShopControl", false},
};

TEST(ScreenShapesScenarioTest, ControlsHudAndHeroKeepToTheScreenOnEveryShape) {
  for (const Screen& screen : kScreens) {
    for (const Visit& visit : kVisits) {
      const std::string where = std::string(screen.name) + ", " + visit.what;
      SCOPED_TRACE(where);
      Scenario s;
      s.scene = ScenarioScene("shelter.json");
      s.screenWidth = screen.width;
      s.screenHeight = screen.height;
      s.safeArea = screen.safe;
      s.uiScale = screen.uiScale;
      s.dataFiles["save.txt"] = SaveAt(visit.x, visit.z);
      const std::string folder = FreshFolder("screen-shapes");
      std::vector<std::string> dumps;
      std::string script = visit.script;
      for (int i = 0; i < 10; ++i) {
        dumps.push_back(folder + "/at-" + std::to_string(i) + ".json");
        script += std::to_string(0.5 + 0.1 * i) + " dump " + dumps.back() + "\n";
      }
      s.script = script;
      s.seconds = 1.6;
      const ScenarioResult r = s.Run();
      ASSERT_EQ(r.exitCode, 0) << r.error;
      bool sawExpected = false;
      bool sawTwo = false;
      for (const std::string& name : dumps) {
        ASSERT_TRUE(r.scriptDumps.contains(name));
        const std::vector<std::string> shown = CheckFrame(r.scriptDumps.at(name), screen, name);
        sawExpected = sawExpected || std::find(shown.begin(), shown.end(), visit.expected) != shown.end();
        sawTwo = sawTwo || shown.size() >= 2;
      }
      CheckFrame(r.dump, screen, "at the end");
      EXPECT_TRUE(sawExpected) << visit.expected << " never showed";
      if (visit.twoAtOnce) EXPECT_TRUE(sawTwo) << "the two controls never showed together";
    }
  }
}

}  // namespace
}  // namespace shelter::test

namespace shelter::test {
namespace {

// The HUD bar at every width from a small phone to an ultra-wide monitor, upright and
// lying down: its parts stay inside the safe area and apart, at their authored size.
TEST(ScreenShapesScenarioTest, TheHudBarReflowsWithoutOverlapFromPhoneToUltraWide) {
  const int widths[] = {360, 390, 412, 480, 600, 720, 768, 800, 1024, 1280, 1920, 2560, 3440};
  for (const int w : widths) {
    for (const bool upright : {true, false}) {
      const int h = upright ? w * 16 / 9 : std::max(360, w * 9 / 16);
      SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
      Scenario s;
      s.scene = ScenarioScene("shelter.json");
      s.screenWidth = w;
      s.screenHeight = h;
      s.frames = 3;
      const ScenarioResult r = s.Run();
      ASSERT_EQ(r.exitCode, 0) << r.error;
      const Json& layout = r.dump["hud"]["layout"];
      ASSERT_TRUE(layout.is_object());
      std::vector<std::pair<std::string, Box>> parts;
      for (const Json& p : layout["rects"]) parts.emplace_back(p["path"].get<std::string>(), BoxOf(p["screenRect"]));
      ASSERT_EQ(parts.size(), 5u);
      for (std::size_t i = 0; i < parts.size(); ++i) {
        EXPECT_TRUE(Inside(parts[i].second, {0, 0, w, h})) << parts[i].first << " " << Text(parts[i].second);
        // Buttons and labels keep their authored size: nothing is squeezed to fit.
        if (parts[i].first.find("/Buttons/") != std::string::npos) {
          EXPECT_EQ(parts[i].second.x1 - parts[i].second.x0, 64.0) << parts[i].first;
          EXPECT_EQ(parts[i].second.y1 - parts[i].second.y0, 64.0) << parts[i].first;
        }
        for (std::size_t j = i + 1; j < parts.size(); ++j)
          EXPECT_FALSE(Overlap(parts[i].second, parts[j].second)) << parts[i].first << " over " << parts[j].first;
      }
      // The level panel only narrows where the screen is too narrow for it, and never
      // below what holds its text.
      const Box level = parts[1].second;
      EXPECT_EQ(parts[1].first, "HUD/Canvas/SafeArea/Level");
      const bool lined = layout["lined"].get<bool>();
      EXPECT_GE(level.x1 - level.x0, w >= 800 && !lined ? 300.0 : 200.0);
      // The authored bar wherever it fits; upright phones get the narrow one.
      if (w <= 720) EXPECT_TRUE(layout["narrow"].get<bool>());
      if (w >= 800) EXPECT_FALSE(layout["narrow"].get<bool>());
      // A phone lying down lines the labels up rather than stacking them over a third of
      // its height; wherever there is room beside the labels, the bar is one row: the
      // labels and the level panel take at most a quarter of the height.
      if (!upright && w >= 768 && h < 600) EXPECT_TRUE(lined);
      if (h >= 600 && !upright) EXPECT_FALSE(lined);
      const double strip = h - std::min(parts[0].second.y0, level.y0);
      if (w >= (upright ? 600 : 768)) EXPECT_LE(strip, h / 4.0);
    }
  }
}

}  // namespace
}  // namespace shelter::test
