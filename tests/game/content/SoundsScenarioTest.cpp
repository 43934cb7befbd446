// The bundled shelter heard through a recording device: each moment plays its sound when
// it happens (a purchase once, a bounce per growing step, a hit per hit point, one sound
// per chest coin, footsteps only while the hero runs, the area's music on the music
// channel) and no sound of the library plays at any other time.
#include "engine/audio/AudioDevice.h"
#include "support/Scenario.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace shelter::test {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kBuyButton = "HUD/Canvas/WorldControls/BuyBuilding/Buy";
constexpr const char* kCollectButton = "HUD/Canvas/WorldControls/ChestControl/CollectButton";
constexpr const char* kUpgradeButton = "HUD/Canvas/WorldControls/ShopControl/ButtonGroup/UpgradeButton";

Json ReadJson(const std::string& path) {
  std::ifstream in(path);
  return Json::parse(in);
}

// Every sound of the bundled library, by name.
std::set<std::string> LibrarySounds() {
  const Json file = ReadJson(std::string(SHELTER_SOURCE_DIR) + "/assets/templates/sounds.json");
  std::set<std::string> names;
  for (const auto& sound : file["templates"]["Sounds"]["components"][0]["sounds"]) names.insert(sound["name"]);
  return names;
}

// A save with `junk` of resource 0, the hero at `heroAt` when given and, for the
// celebration, level 1 done but for its feeding station: every junk of the first area
// cleared, the kennel and the cat house built.
std::string Save(int junk, bool levelOneAlmostDone, const char* heroAt = nullptr) {
  std::string handlers;
  if (heroAt)
    handlers = std::string(R"("4b8e2f1c-7d3a-4e6b-9a51-0c2d8f6e3b71":{"$type":"SaveHolder+SaveData+RecordMap, Shelter",)") +
               R"("Hero":{"$type":"Hero+HeroState, Shelter","Position":{"$type":"Vector3, Shelter",)" + heroAt + "}}},";
  if (levelOneAlmostDone) {
    const Json scene = ReadJson(std::string(SHELTER_SOURCE_DIR) + "/assets/scenes/shelter.json");
    std::string cleared;
    for (const auto& object : scene["objects"]) {
      if (object.value("name", "") != "Junk") continue;
      for (const auto& child : object["children"])
        cleared += "\"" + child["set"]["Junk"]["guid"].get<std::string>() +
                   R"(":{"$type":"Junk+JunkState, Shelter","IsCleared":true},)";
    }
    cleared.pop_back();
    handlers += R"("c3a1f0d2-5b7e-4f19-8d46-2e9b7a0c5f13":{"$type":"SaveHolder+SaveData+RecordMap, Shelter",)" + cleared +
               R"(},"c4b364c4-65b2-4e82-b8a8-7a8c4e59febe":{"$type":"SaveHolder+SaveData+RecordMap, Shelter",)"
               R"("c52c3949-3fd2-4e45-9b2c-c629e9fa0c33":{"$type":"Building+BuildingState, Shelter","IsBuilt":true},)"
               R"("0a30e0f4-54a5-441c-8f2c-dc8b55d9af1c":{"$type":"Building+BuildingState, Shelter","IsBuilt":true}},)";
  }
  return R"({"$type":"SaveHolder+SaveData, Shelter","Data":{"$type":"SaveHolder+SaveData+HandlerMap, Shelter",)" +
         handlers + R"("global":{"$type":"SaveHolder+SaveData+RecordMap, Shelter","inventory":{"$type":"Inventory+InventoryData, Shelter",)" +
         R"("Items":[{"$type":"InventoryItem, Shelter","ItemType":0,"ItemCount":)" + std::to_string(junk) + "}]}}}}";
}

// A sound expected in a run: how many times it starts (at least `count` when `atLeast`),
// all inside one of the windows (seconds of the run).
struct Heard {
  std::string clip;
  int count;
  bool atLeast;
  std::vector<std::pair<double, double>> windows;
};

struct SoundCase {
  const char* name;
  std::string save;
  bool tutorialShown;
  std::string script;
  double seconds;
  std::vector<Heard> heard;
};

std::string ScriptOf(std::initializer_list<std::string> lines) {
  std::string script;
  for (const std::string& line : lines) script += line + "\n";
  return script;
}

// Buys the feeding station, walks to the first grass and cuts it, collects the near chest.
SoundCase Economy() {
  SoundCase c{"BuyCutCollect", Save(10, false), true,
              ScriptOf({"0.2 key left down", "0.55 key left up", std::string("1.6 click ") + kBuyButton,
                        "6.0 key right down", "6.8 key right up",
                        "10.0 key down down", "10.0 key left down", "10.25 key left up", "10.5 key down up",
                        std::string("11.6 click ") + kCollectButton}),
              15.0,
              {}};
  // Running stops a few frames after the key is let go.
  const std::vector<std::pair<double, double>> walking{{0.2, 0.75}, {6.0, 7.0}, {10.0, 10.7}};
  c.heard = {
      {"music_area1", 1, false, {{0.0, 0.1}}},
      {"footstep", 3, true, walking},
      {"purchase", 1, false, {{1.6, 1.65}}},
      // The three growing steps: at once, halfway and at the end of three seconds.
      {"build_bounce", 1, false, {{1.6, 1.65}}},
      {"build_bounce", 1, false, {{3.1, 3.2}}},
      {"build_bounce", 1, false, {{4.6, 4.7}}},
      // The grass's 6 falls in two scythe hits, the second one clearing it and paying.
      {"scythe_grass", 2, false, {{6.8, 9.0}}},
      {"junk_cleared", 1, false, {{7.5, 9.0}}},
      {"resources_arrive", 1, false, {{7.5, 9.0}}},
      {"chest_open", 1, false, {{11.6, 11.65}}},
      {"chest_coin", 10, false, {{11.7, 14.5}}},
  };
  return c;
}

// At the shop counter: one upgrade, then a tap on each HUD button.
SoundCase ShopAndButtons() {
  return SoundCase{"UpgradeAndHudButtons", Save(10, false, R"("x":-1.6,"y":0.0,"z":2.3)"), true,
                   ScriptOf({std::string("1.5 click ") + kUpgradeButton, "2.0 click HUD/Canvas/SafeArea/Buttons/Haptics",
                             "2.5 click HUD/Canvas/SafeArea/Buttons/Unstuck"}),
                   3.0,
                   {{"music_area1", 1, false, {{0.0, 0.1}}},
                    {"tool_upgrade", 1, false, {{1.5, 1.55}}},
                    {"ui_click", 2, false, {{2.0, 2.05}, {2.5, 2.55}}}}};
}

// A new player: the bubble comes into view, types the greeting, and a tap continues.
SoundCase Tutorial() {
  return SoundCase{"TutorialBubble", "", false, ScriptOf({"4.0 click HUD/Canvas/SafeArea/Bubble"}), 5.0,
                   {{"music_area1", 1, false, {{0.0, 0.1}}},
                    {"bubble_appear", 1, false, {{0.0, 0.1}}},
                    {"bubble_typing", 8, true, {{0.1, 4.0}}},
                    {"ui_click", 1, false, {{4.0, 4.05}}}}};
}

// The last place of level 1 bought: the level is complete and celebrates.
SoundCase Celebration() {
  return SoundCase{"LevelCelebration", Save(10, true), true,
                   ScriptOf({"0.2 key left down", "0.55 key left up", std::string("1.6 click ") + kBuyButton}), 9.0,
                   {{"music_area1", 1, false, {{0.0, 0.1}}},
                    {"footstep", 1, true, {{0.2, 0.75}}},
                    {"purchase", 1, false, {{1.6, 1.65}}},
                    {"build_bounce", 3, false, {{1.6, 4.7}}},
                    {"celebration", 1, false, {{1.6, 1.65}}},
                    {"animal_appear", 4, false, {{3.6, 5.0}}}}};
}

void PrintTo(const SoundCase& c, std::ostream* out) { *out << c.name; }

// A hero who saved in the second area hears that area's music from the start.
SoundCase SecondArea() {
  return SoundCase{"SecondAreaMusic", Save(0, false, R"("x":-4.5,"y":0.0,"z":25.0)"), true, "", 1.0,
                   {{"music_area2", 1, false, {{0.0, 0.1}}}}};
}

class SoundsScenario : public ::testing::TestWithParam<SoundCase> {};

TEST_P(SoundsScenario, EachMomentSoundsWhenItHappensAndNothingElseSounds) {
  const SoundCase& c = GetParam();
  audio::RecordingAudioDevice sound;
  Scenario s;
  s.scene = ScenarioScene("shelter.json");
  if (!c.save.empty()) s.dataFiles["save.txt"] = c.save;
  s.tutorialShown = c.tutorialShown;
  s.script = c.script;
  s.seconds = c.seconds;
  s.audio = &sound;
  const ScenarioResult r = s.Run();
  ASSERT_EQ(r.exitCode, 0) << r.error;

  std::map<std::string, std::vector<double>> starts;
  for (const auto& start : sound.started()) {
    starts[start.clip].push_back(static_cast<double>(start.frame) / audio::kSampleRate);
    EXPECT_EQ(start.channel, start.clip.rfind("music_", 0) == 0 ? audio::AudioChannel::Music : audio::AudioChannel::Effects)
        << start.clip;
  }
  std::map<std::string, int> accounted;
  for (const Heard& h : c.heard) {
    int inside = 0;
    for (double t : starts[h.clip])
      for (const auto& [from, to] : h.windows)
        if (t >= from && t <= to) {
          ++inside;
          break;
        }
    if (h.atLeast)
      EXPECT_GE(inside, h.count) << h.clip;
    else
      EXPECT_EQ(inside, h.count) << h.clip << " in its window";
    // Footsteps: at least one in each stretch of running.
    if (h.atLeast && h.windows.size() > 1)
      for (const auto& [from, to] : h.windows) {
        int here = 0;
        for (double t : starts[h.clip]) here += t >= from && t <= to ? 1 : 0;
        EXPECT_GE(here, 1) << h.clip << " while running from " << from;
      }
    accounted[h.clip] += inside;
  }
  // Nothing else: every start is one of those above, and no other sound of the library plays.
  for (const std::string& name : LibrarySounds()) {
    const int heard = static_cast<int>(starts[name].size());
    std::ostringstream at;
    for (double t : starts[name]) at << " " << t;
    EXPECT_EQ(heard, accounted[name]) << name << " started at" << at.str();
  }
  for (const auto& [clip, times] : starts) EXPECT_TRUE(LibrarySounds().contains(clip)) << clip;
}

INSTANTIATE_TEST_SUITE_P(Bundled, SoundsScenario, ::testing::Values(Economy(), ShopAndButtons(), Tutorial(), Celebration(), SecondArea()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace shelter::test
