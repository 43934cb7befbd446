/*
 * Tests Preferences as a small store of integers and strings kept in preferences.json, and the
 * process-wide Current() that points to one such store. Persistence is checked by opening a second
 * store on the same folder, and trouble with the file by capturing the log, because bad content
 * and failed writes are logged and the store carries on. The last test changes what Current()
 * refers to and has to put it back for the tests that follow.
 */
#include "TempFolder.h"

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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

TEST(PreferencesTest, BadFilesAreLoggedAndReadAsEmpty) {
  // A million open brackets: a parser that recursed once per bracket could run out of stack, so
  // the depth limit has to stop it early.
  const std::string deep = R"({"odd": )" + std::string(1'000'000, '[');
  // The last case has valid JSON with bad values: an array, and 99999999999, which is above
  // 2147483647, the largest 32-bit integer. Those keys are skipped one by one instead of being cut
  // to fit.
  const struct {
    std::string content;
    const char* line;
  } cases[] = {
      {"{ not json", "can't be read, starting without them"},
      {deep, "nested deeper than 8 levels"},
      {"[1, 2]", "hold no object of keys, starting without them"},
      {R"({"ok": 2, "odd": [1], "big": 99999999999})", "is neither an integer nor a string, ignored"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content.substr(0, 40));
    testing::TempFolder folder;
    folder.Write("preferences.json", c.content);
    // Must come before the store, whose constructor reads the file and logs.
    LogCapture log;
    Preferences prefs(folder.path());
    bool logged = false;
    for (const LogLine& l : log.Lines()) logged = logged || l.text.find(c.line) != std::string::npos;
    EXPECT_TRUE(logged);
    EXPECT_FALSE(prefs.HasKey("odd"));
    EXPECT_FALSE(prefs.HasKey("big"));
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
