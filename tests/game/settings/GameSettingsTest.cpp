// The settings stored in the preference file: what each stored volume reads as, the
// warning for a damaged one, and the clamping of what is written.
#include "engine/core/Log.h"
#include "engine/platform/FileStore.h"
#include "engine/platform/Preferences.h"
#include "game/settings/GameSettings.h"
#include "support/Scenario.h"

#include <gtest/gtest.h>

#include <string>

namespace shelter::game {
namespace {

class GameSettingsTest : public ::testing::Test {
 protected:
  // The current store points at an object owned by this fixture, so it is cleared before
  // preferences is destroyed.
  ~GameSettingsTest() override { Preferences::SetCurrent(nullptr); }

  // A preference file as a player's folder holds it, read as the game reads it at start.
  Preferences& From(const std::string& fileText) {
    const std::string folder = test::FreshFolder("settings");
    // The file has to be in place before Preferences is constructed over the folder.
    FileStore::ReplaceText(FileStore::JoinPath(folder, Preferences::kFileName), fileText);
    preferences = std::make_unique<Preferences>(folder);
    // Has to follow the assignment at once: on a second call that assignment destroys the earlier
    // store, which is still the current one until here.
    Preferences::SetCurrent(preferences.get());
    return *preferences;
  }

  std::unique_ptr<Preferences> preferences;
};

TEST_F(GameSettingsTest, AStoredVolumeReadsAsItselfOnlyWhenItIsAWholePercent) {
  struct Case {
    const char* name;
    const char* file;
    int music;
    bool warned;
  };
  // Both ends of 0 to 100 are valid, and 101 and -1 are the nearest values outside. A bad stored
  // value reads as the default and is not clamped, so 101 does not become 100. Of the rows that
  // give the default, only the missing key does so without a warning.
  const Case cases[] = {
      {"missing", "{}", GameSettings::kDefaultMusicVolume, false},
      {"stored", R"({"musicVolume": 25})", 25, false},
      {"silent", R"({"musicVolume": 0})", 0, false},
      {"full", R"({"musicVolume": 100})", 100, false},
      {"above the range", R"({"musicVolume": 101})", GameSettings::kDefaultMusicVolume, true},
      {"below the range", R"({"musicVolume": -1})", GameSettings::kDefaultMusicVolume, true},
      {"text", R"({"musicVolume": "loud"})", GameSettings::kDefaultMusicVolume, true},
      {"beyond an int", R"({"musicVolume": 99999999999})", GameSettings::kDefaultMusicVolume, true},
      {"a fraction", R"({"musicVolume": 0.5})", GameSettings::kDefaultMusicVolume, true},
      {"a damaged file", R"({"musicVolume": 2)", GameSettings::kDefaultMusicVolume, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts before the file is read, so that a warning logged while loading is captured as well.
    LogCapture log;
    From(c.file);
    EXPECT_EQ(GameSettings::MusicVolume(), c.music);
    EXPECT_EQ(GameSettings::EffectsVolume(), GameSettings::kDefaultEffectsVolume) << "the other volume is untouched";
    // A line counts if it is at least a warning and names musicVolume, or if it says "can't be
    // read", whatever its level; the latter allows for a message about the whole file.
    bool warned = false;
    for (const LogLine& line : log.Lines())
      warned = warned || (line.level >= LogLevel::Warning && line.text.find("musicVolume") != std::string::npos) ||
               line.text.find("can't be read") != std::string::npos;
    EXPECT_EQ(warned, c.warned);
  }
}

TEST_F(GameSettingsTest, WritesAreClampedAndTheWindowModeIsStoredLikeHaptics) {
  Preferences& stored = From("{}");
  GameSettings::EffectsVolume(140);
  GameSettings::MusicVolume(-3);
  // Checks the raw stored numbers, because MusicVolume would replace one out of range with the
  // default and not show what was written. 140 is stored as 100 and -3 as 0.
  EXPECT_EQ(stored.GetInt(GameSettings::kEffectsVolumeKey), 100);
  EXPECT_EQ(stored.GetInt(GameSettings::kMusicVolumeKey), 0);
  EXPECT_FALSE(GameSettings::Fullscreen()) << "missing: a window";
  GameSettings::Fullscreen(true);
  EXPECT_EQ(stored.GetInt(GameSettings::kFullscreenKey), 1);
  EXPECT_TRUE(GameSettings::Fullscreen());
  GameSettings::Fullscreen(false);
  // Switching off writes -1 and keeps the key, while a missing key also reads as a window.
  EXPECT_EQ(stored.GetInt(GameSettings::kFullscreenKey), -1);
  // Turns a whole percent into a factor: 25 / 100 = 0.25.
  EXPECT_FLOAT_EQ(GameSettings::Gain(25), 0.25f);
  EXPECT_FLOAT_EQ(GameSettings::Gain(100), 1.f);
}

}  // namespace
}  // namespace shelter::game
