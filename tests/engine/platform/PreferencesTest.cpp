#include "TempFolder.h"

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace shelter {
namespace {

TEST(PreferencesTest, ValuesSurviveAReopenAndKeepTheirKinds) {
  testing::TempFolder folder;
  {
    // The block ends this store before the folder is opened again, so the values below must come
    // from the file.
    Preferences prefs(folder.path());
    EXPECT_EQ(prefs.GetInt("haptics", 1), 1);  // missing: the default
    prefs.SetInt("haptics", -1);
    prefs.SetString("language", "zh");
    prefs.SetInt("volume", 3);
    prefs.DeleteKey("volume");
  }
  EXPECT_TRUE(folder.Has("preferences.json"));
  EXPECT_EQ(folder.EntryCount(), 1u);  // no temporary file left behind

  Preferences again(folder.path());
  EXPECT_EQ(again.GetInt("haptics", 1), -1);
  EXPECT_EQ(again.GetString("language"), "zh");
  EXPECT_FALSE(again.HasKey("volume"));
  // A key read as the other kind gives the default rather than a guess.
  EXPECT_EQ(again.GetInt("language", 7), 7);
  // "haptics" holds the integer -1, which isn't turned into text.
  EXPECT_EQ(again.GetString("haptics", "none"), "none");
  again.SetString("haptics", "on");  // a key may change kind
  EXPECT_EQ(again.GetString("haptics"), "on");
  again.DeleteAll();
  // A third store reads the file afresh while "again" is still alive, so DeleteAll must have
  // reached the disk already.
  EXPECT_FALSE(Preferences(folder.path()).HasKey("language"));
}

// A value that does not parse costs that value only: the others are kept, the file as it
// was is kept aside under the damaged save's naming, and the log says what was lost. The
// next write holds every value that was kept.
TEST(PreferencesTest, AValueThatDoesNotParseCostsOnlyItself) {
  const std::string deep = R"({"haptics": -1, "odd": )" + std::string(1'000'000, '[');
  const struct {
    const char* name;
    std::string content;
    std::vector<std::pair<std::string, int>> kept;
    std::vector<std::string> lost;
    const char* line;
  } cases[] = {
      {"a number beyond any range", R"({"musicVolume": 1e400, "haptics": -1, "fullscreen": 1})",
       {{"haptics", -1}, {"fullscreen", 1}}, {"musicVolume"}, "\"musicVolume\" does not parse"},
      {"the bad value last", R"({"haptics": -1, "fullscreen": 1, "musicVolume": 1e400})",
       {{"haptics", -1}, {"fullscreen", 1}}, {"musicVolume"}, "\"musicVolume\" does not parse"},
      {"a broken string", R"({"haptics": -1, "language": "z\qh", "effectsVolume": 40})",
       {{"haptics", -1}, {"effectsVolume", 40}}, {"language"}, "\"language\" does not parse"},
      {"neither integer nor string", R"({"haptics": -1, "odd": [1], "big": 99999999999})", {{"haptics", -1}},
       {"odd", "big"}, "is neither an integer nor a string, ignored"},
      {"cut off", R"({"haptics": -1, "fullscreen": 1)", {{"haptics", -1}}, {"fullscreen"},
       "\"fullscreen\" and the values after it"},
      {"nested too deeply", deep, {{"haptics", -1}}, {"odd"}, "nested deeper than 8 levels"},
      {"not json", "{ not json", {}, {"haptics"}, "can't be read whole"},
      {"no object", "[1, 2]", {}, {"haptics"}, "hold no object of keys"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempFolder folder;
    folder.Write("preferences.json", c.content);
    LogCapture log;
    Preferences prefs(folder.path());
    for (const auto& [key, value] : c.kept) EXPECT_EQ(prefs.GetInt(key, 1000), value) << key;
    for (const auto& key : c.lost) EXPECT_FALSE(prefs.HasKey(key)) << key;
    bool said = false;
    bool told = false;
    for (const LogLine& l : log.Lines()) {
      said = said || l.text.find(c.line) != std::string::npos;
      told = told || l.text.find("Kept the file as " + folder.path() + "/preferences.json.damaged-") != std::string::npos;
    }
    EXPECT_TRUE(said);
    EXPECT_TRUE(told);
    std::string aside;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
      if (entry.path().filename().string().rfind("preferences.json.damaged-", 0) == 0) aside = entry.path().filename();
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(folder.Read(aside), c.content) << "kept aside byte for byte";

    // The first change writes a file that holds every value kept, and reads back whole.
    prefs.SetInt("musicVolume", 55);
    Preferences again(folder.path());
    for (const auto& [key, value] : c.kept) EXPECT_EQ(again.GetInt(key, 1000), value) << key;
    EXPECT_EQ(again.GetInt("musicVolume"), 55);
    EXPECT_EQ(folder.EntryCount(), 2u);  // the new file and the one kept aside
  }
}

TEST(PreferencesTest, AFailedWriteKeepsTheValueForThisRun) {
  testing::TempFolder folder;
  // This folder is never created, so the write has nowhere to go.
  Preferences prefs((std::filesystem::path(folder.path()) / "missing-folder").string());
  LogCapture log;
  prefs.SetInt("haptics", -1);
  EXPECT_EQ(prefs.GetInt("haptics"), -1);
  bool logged = false;
  for (const LogLine& l : log.Lines())
    logged = logged || (l.level == LogLevel::Error && l.text.starts_with("Preferences can't be written"));
  EXPECT_TRUE(logged);
}

TEST(PreferencesTest, TheCurrentStoreIsInMemoryUntilOneIsInstalled) {
  // With nothing installed, Current() is a store without a path that lives on between tests.
  Preferences::Current().SetInt("probe", 5);
  EXPECT_TRUE(Preferences::Current().path().empty());
  testing::TempFolder folder;
  Preferences installed(folder.path());
  Preferences::SetCurrent(&installed);
  EXPECT_FALSE(Preferences::Current().HasKey("probe"));
  Preferences::Current().SetInt("probe", 6);
  EXPECT_EQ(installed.GetInt("probe"), 6);
  // Has to happen before "installed" goes out of scope, or Current() would refer to a destroyed
  // store.
  Preferences::SetCurrent(nullptr);
  EXPECT_EQ(Preferences::Current().GetInt("probe"), 5);
  // Removes the key from the store that outlives this test.
  Preferences::Current().DeleteKey("probe");
}

}  // namespace
}  // namespace shelter
