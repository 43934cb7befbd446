// The settings panel of the bundled shelter, driven by scripted input: it opens on Escape
// or the HUD's button and pauses the game clock, quits through the normal quit path, and
// keeps its choices in the preferences from one run to the next.
#include "support/Scenario.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

namespace shelter::test {
namespace {

using Json = nlohmann::ordered_json;

// Slash-separated object paths, in the form the script's click command takes; Press accepts them
// as its `how`.
constexpr const char* kHudButton = "HUD/Canvas/SafeArea/Buttons/Settings";
constexpr const char* kResume = "Settings/Canvas/Panel/Card/Resume";
constexpr const char* kQuit = "Settings/Canvas/Panel/Card/Quit";

std::string Press(double at, const std::string& how) {
  if (how == "escape") return fmt::format("{} key escape down\n{} key escape up\n", at, at + 0.05);
  return fmt::format("{} click {}\n", at, how);
}

// The result refers into `settings`, which must outlive it. A missing name is reported without
// ending the test, and the static null value gives the caller a reference that stays valid.
const Json& Control(const Json& settings, const std::string& name) {
  for (const Json& c : settings["controls"])
    if (c["name"] == name) return c;
  static const Json none;
  ADD_FAILURE() << "no control " << name << " in " << settings.dump();
  return none;
}

// A press at `share` of the way along a slider, as a player's finger would.
std::string PressSlider(double at, const Json& slider, double share) {
  // Only x is interpolated, as the sliders lie level: from 100 to 300 a share of 0.4 gives 180.
  // The numbered placeholders let the press and the release use the same point.
  const double x = slider["from"][0].get<double>() + (slider["to"][0].get<double>() - slider["from"][0].get<double>()) * share;
  const double y = slider["from"][1].get<double>();
  return fmt::format("{0} pointer down {2} {3}\n{1} pointer up {2} {3}\n", at, at + 0.05, x, y);
}

double HeroX(const Json& dump) { return dump["hero"]["position"][0].get<double>(); }

TEST(SettingsScenarioTest, ThePanelPausesTheGameClockWhileAKeyIsHeld) {
  struct Case {
    const char* name;
    std::string open;
    std::string close;
  };
  // Both ways of opening and closing must meet the same expectations below.
  const Case cases[] = {
      {"Escape twice", "escape", "escape"},
      {"the HUD's button, then resume", kHudButton, kResume},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scenario s;
    // The right key goes down at 0.2 and is never released, so any standing still between 1.0 and
    // 3.0 comes from the pause, and the walk after it needs no new press.
    s.script = "0.2 key right down\n" + Press(1.0, c.open) + "1.2 dump opened.json\n" + "2.6 dump later.json\n" +
               Press(3.0, c.close) + "3.2 dump resumed.json\n";
    s.seconds = 4;
    const ScenarioResult r = s.Run();
    ASSERT_EQ(r.exitCode, 0) << r.error;
    const Json& opened = r.scriptDumps.at("opened.json");
    const Json& later = r.scriptDumps.at("later.json");
    const Json& resumed = r.scriptDumps.at("resumed.json");
    EXPECT_EQ(opened["settings"]["open"], true);
    EXPECT_EQ(opened["settings"]["paused"], true);
    EXPECT_EQ(opened["settings"]["controls"].size(), 6u) << "every control a player can press, with its place";
    // Nearly 1.5 seconds open with the key held: the hero stands, the clock stands.
    EXPECT_GT(HeroX(opened), 1.0) << "walking before the panel opened";
    // Compared exactly, without a tolerance: a stopped clock must not let the hero creep even
    // slightly.
    EXPECT_EQ(HeroX(later), HeroX(opened));
    EXPECT_EQ(later["time"], opened["time"]);
    // The dump is taken at 1.2 s of the run, but the game clock stopped when the panel opened at
    // 1.0.
    EXPECT_NEAR(opened["time"].get<double>(), 1.0, 0.05);
    // From 1.2 to 2.6 is 1.4 s, which at 60 frames a second makes 84 frames.
    EXPECT_EQ(later["frame"].get<int>() - opened["frame"].get<int>(), 84) << "frames go on for the UI";

    EXPECT_EQ(resumed["settings"]["open"], false);
    EXPECT_EQ(resumed["settings"]["paused"], false);
    EXPECT_TRUE(resumed["settings"]["controls"].empty());
    EXPECT_GT(HeroX(resumed), HeroX(later)) << "the held key walks on";
    // Two of the four seconds were paused: the game clock shows the other two.
    EXPECT_NEAR(r.dump["time"].get<double>(), 2.0, 0.1);
    // Four seconds at 60 frames each: the pause takes nothing from the frame count.
    EXPECT_EQ(r.dump["frame"], 240);
    // One key press is a down and an up; a single line shows that it toggled the panel once.
    EXPECT_EQ(r.LogCount("Settings opened; the game is paused"), 1);
    EXPECT_EQ(r.LogCount("Settings closed; the game goes on"), 1);
  }
}

TEST(SettingsScenarioTest, QuitFromThePanelEndsTheRunThroughTheQuitPathAndSaves) {
  Scenario s;
  // The key is released before the panel opens, so the hero stands still from then on and the
  // dumped position can be compared with the saved one. The dump shares its time with the click
  // that ends the run and is therefore written ahead of it.
  s.script = "0.2 key right down\n1.0 key right up\n" + Press(1.2, "escape") + "1.5 dump open.json\n" +
             fmt::format("1.5 click {}\n", kQuit);
  s.seconds = 10;
  const ScenarioResult r = s.Run();
  ASSERT_EQ(r.exitCode, 0) << r.error;
  // Quitting at 1.5 s comes at about frame 90; the full 10 seconds would take 600.
  EXPECT_LT(r.frames, 100u) << "the run ended at the quit, not at its 10 seconds";
  EXPECT_TRUE(r.HasLog("Quit from the settings"));
  EXPECT_EQ(r.LogCount("On app quit. Save game data"), 1);
  ASSERT_FALSE(r.save.empty());
  // The save holds the hero where the walk left him.
  const Json save = Json::parse(r.save);
  const double walked = HeroX(r.scriptDumps.at("open.json"));
  EXPECT_GT(walked, 1.0);
  // The records are keyed by guid and the hero's is not known here, so all of them are searched.
  // The flag keeps the test from passing when no record holds a hero and the loop checks nothing.
  bool found = false;
  for (const auto& [guid, records] : save["Data"].items())
    if (records.is_object() && records.contains("Hero")) {
      found = true;
      EXPECT_NEAR(records["Hero"]["Position"]["x"].get<double>(), walked, 1e-3);
    }
  EXPECT_TRUE(found) << r.save;
}

TEST(SettingsScenarioTest, ChoicesAreStoredAndTakenAtTheNextStart) {
  // Where the controls are, as the dump tells a script.
  Scenario look;
  // The panel has to be open for the dump, as a closed one lists no controls.
  look.script = Press(0.1, "escape") + "0.3 dump open.json\n";
  look.seconds = 0.4;
  const ScenarioResult first = look.Run();
  ASSERT_EQ(first.exitCode, 0) << first.error;
  const Json& settings = first.scriptDumps.at("open.json")["settings"];
  EXPECT_EQ(settings["effectsVolume"], 100) << "the defaults";
  EXPECT_EQ(settings["musicVolume"], 70);
  EXPECT_EQ(settings["fullscreen"], false);
  EXPECT_EQ(settings["haptics"], true);

  Scenario change;
  // All three runs share the first one's data folder. Nothing was changed in that run, so this one
  // still starts from the defaults, and one click on each switch flips it: fullscreen on, haptics
  // off.
  change.dataDir = first.dataDir;
  // The slider positions were read in the first run and hold here only while the layout is the
  // same. The closing Escape at 1.0 matters, since moved volumes are stored when the panel closes;
  // the run then goes on for 0.2 s.
  change.script = Press(0.1, "escape") + PressSlider(0.3, Control(settings, "effectsVolume"), 0.4) +
                  PressSlider(0.5, Control(settings, "musicVolume"), 0.25) +
                  fmt::format("0.7 click {}\n", Control(settings, "fullscreen")["path"].get<std::string>()) +
                  fmt::format("0.8 click {}\n", Control(settings, "haptics")["path"].get<std::string>()) +
                  "0.9 dump changed.json\n" + Press(1.0, "escape");
  change.seconds = 1.2;
  const ScenarioResult second = change.Run();
  ASSERT_EQ(second.exitCode, 0) << second.error;
  const Json& changed = second.scriptDumps.at("changed.json");
  // A press 0.4 of the way along a slider from 0 to 100 gives 40, and 0.25 gives 25.
  EXPECT_EQ(Control(changed["settings"], "effectsVolume")["value"], 40.0);
  EXPECT_EQ(Control(changed["settings"], "musicVolume")["value"], 25.0);
  EXPECT_EQ(changed["settings"]["fullscreen"], true);
  EXPECT_EQ(changed["settings"]["haptics"], false);
  EXPECT_EQ(changed["hud"]["haptics"]["isOn"], false) << "the HUD's switch shows the same choice";
  const Json preferences = Json::parse(second.DataFiles().at("preferences.json"));
  EXPECT_EQ(preferences["effectsVolume"], 40);
  EXPECT_EQ(preferences["musicVolume"], 25);
  EXPECT_EQ(preferences["fullscreen"], 1);
  // The switches are kept as integers, and haptics turned off is stored as -1, not 0.
  EXPECT_EQ(preferences["haptics"], -1);

  Scenario again;
  again.dataDir = first.dataDir;
  // No script is needed: the dump carries the settings even when the panel was never opened.
  again.seconds = 0.1;
  const ScenarioResult third = again.Run();
  ASSERT_EQ(third.exitCode, 0) << third.error;
  EXPECT_EQ(third.dump["settings"]["effectsVolume"], 40);
  EXPECT_EQ(third.dump["settings"]["musicVolume"], 25);
  EXPECT_EQ(third.dump["settings"]["fullscreen"], true) << "the window mode is taken at the start";
  EXPECT_EQ(third.dump["hud"]["haptics"]["isOn"], false);
}

TEST(SettingsScenarioTest, ADamagedVolumeStartsAtItsDefaultWithALogLine) {
  Scenario s;
  // One good and one bad entry show that the bad one does not spoil its neighbour. 35 differs from
  // the default of 100, so it can only have come from the file.
  s.dataFiles["preferences.json"] = R"({ "effectsVolume": 35, "musicVolume": "loud" })";
  s.seconds = 0.1;
  const ScenarioResult r = s.Run();
  ASSERT_EQ(r.exitCode, 0) << r.error;
  EXPECT_EQ(r.dump["settings"]["effectsVolume"], 35);
  EXPECT_EQ(r.dump["settings"]["musicVolume"], 70);
  EXPECT_TRUE(r.HasLog(R"(Preference "musicVolume" holds "loud", not a volume from 0 to 100; the default 70 is used)"));
}

}  // namespace
}  // namespace shelter::test
