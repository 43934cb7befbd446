// The preferences live in the config folder; an older version's file in the data folder
// moves over on the first start without losing a value, and a damaged one is never deleted.
#include "app/GameRunner.h"
#include "app/PreferencesFolder.h"
#include "app/RunOptions.h"
#include "engine/platform/FileStore.h"
#include "engine/platform/Preferences.h"
#include "support/Scenario.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace shelter::test {
namespace {

namespace fs = std::filesystem;
using app::OpenPreferences;

// A fresh folder holding a data and a config folder of its own, removed afterwards.
struct Folders {
  fs::path root = fs::temp_directory_path() / ("shelter-prefs-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::string data = (root / "data").string();
  std::string config = (root / "config" / "shelter").string();
  Folders() {
    fs::remove_all(root);
    fs::create_directories(data);
  }
  ~Folders() { fs::remove_all(root); }
  std::string OldFile() const { return FileStore::JoinPath(data, Preferences::kFileName); }
  std::string NewFile() const { return FileStore::JoinPath(config, Preferences::kFileName); }
};

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) ::setenv(name, value, 1);
    else ::unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_) ::setenv(name_, old_->c_str(), 1);
    else ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(PreferencesFolderTest, AnOldFileMovesOverWithEveryValueAndTheNewPlaceIsReadAfterwards) {
  Folders f;
  FileStore::ReplaceText(f.OldFile(), R"({"musicVolume": 40, "haptics": 0, "language": "zh"})");

  {
    const Preferences moved = OpenPreferences(f.config, f.data);
    EXPECT_EQ(moved.path(), f.NewFile());
    EXPECT_EQ(moved.GetInt("musicVolume", -1), 40);
    EXPECT_EQ(moved.GetInt("haptics", -1), 0);
    EXPECT_EQ(moved.GetString("language"), "zh");
  }
  EXPECT_FALSE(fs::exists(f.OldFile()));
  ASSERT_TRUE(fs::exists(f.NewFile()));

  // A second start reads the new place, even if an old copy turns up again.
  FileStore::ReplaceText(f.OldFile(), R"({"musicVolume": 99})");
  Preferences again = OpenPreferences(f.config, f.data);
  EXPECT_EQ(again.GetInt("musicVolume", -1), 40);
  again.SetInt("musicVolume", 55);
  EXPECT_EQ(Preferences(f.config).GetInt("musicVolume", -1), 55);
  EXPECT_EQ(FileStore::ReadText(f.OldFile()), R"({"musicVolume": 99})");
}

TEST(PreferencesFolderTest, ADamagedOldFileIsNotDeleted) {
  Folders f;
  const std::string damaged = R"({"musicVolume": 40, "haptics")";
  FileStore::ReplaceText(f.OldFile(), damaged);

  OpenPreferences(f.config, f.data);

  // Whatever the store made of it, the damaged bytes are still in the data folder.
  bool kept = false;
  for (const auto& entry : fs::directory_iterator(f.data))
    if (entry.path().filename().string().rfind(std::string(Preferences::kFileName), 0) == 0)
      kept = kept || FileStore::ReadText(entry.path().string()) == damaged;
  EXPECT_TRUE(kept);
}

TEST(PreferencesFolderTest, WithoutAnOldFileTheConfigFolderIsMadeAndUsed) {
  Folders f;
  Preferences p = OpenPreferences(f.config, f.data);
  p.SetInt("fullscreen", 1);
  EXPECT_TRUE(fs::exists(f.NewFile()));
  EXPECT_FALSE(fs::exists(f.OldFile()));
}

TEST(PreferencesFolderTest, TheFolderFollowsTheOptionsAndTheEnvironment) {
  struct Case {
    const char* configDir;
    const char* dataDir;
    const char* xdg;
    const char* home;
    std::string expected;
  };
  const Case cases[] = {
      {"/c", "/d", "/x", "/h", "/c"},                       // --config-dir wins
      {"", "/d", "/x", "/h", "/d"},                         // a named data folder keeps them
      {"", "", "/x", "/h", "/x/shelter"},                   // XDG_CONFIG_HOME
      {"", "", "relative", "/h", "/h/.config/shelter"},     // a relative one is ignored
      {"", "", nullptr, "/h", "/h/.config/shelter"},        // HOME
      {"", "", nullptr, nullptr, "/default-data"},          // nowhere else: the data folder
  };
  for (const Case& c : cases) {
    const ScopedEnv xdg("XDG_CONFIG_HOME", c.xdg);
    const ScopedEnv home("HOME", c.home);
    app::RunOptions o;
    o.configDir = c.configDir;
    o.dataDir = c.dataDir;
    const std::string dataDir = o.dataDir.empty() ? "/default-data" : o.dataDir;
    EXPECT_EQ(app::PreferencesDir(o, dataDir), c.expected)
        << "config " << c.configDir << ", data " << c.dataDir << ", XDG " << (c.xdg ? c.xdg : "unset");
  }
}

TEST(PreferencesFolderTest, AGameRunMovesThePreferencesAndTheNextRunReadsThem) {
  Folders f;
  FileStore::ReplaceText(f.OldFile(), R"({"musicVolume": 40})");
  const auto run = [&] {
    const std::string script = (f.root / "script.txt").string();
    // The settings panel's music slider is not touched: the value must survive as it was.
    FileStore::ReplaceText(script, "0.1 quit\n");
    const char* argv[] = {"shelter", "--headless", "--scene", "", "--data-dir", f.data.c_str(), "--config-dir",
                          f.config.c_str(), "--input", script.c_str()};
    const std::string scene = ScenarioScene("tiny.json");
    argv[3] = scene.c_str();
    const app::ParsedOptions parsed = app::ParseOptions(10, argv);
    EXPECT_FALSE(parsed.exitCode) << parsed.error;
    return app::RunGame(parsed.options);
  };
  const app::RunResult first = run();
  ASSERT_EQ(first.exitCode, 0) << first.error;
  EXPECT_FALSE(fs::exists(f.OldFile()));
  EXPECT_EQ(Preferences(f.config).GetInt("musicVolume", -1), 40);

  const app::RunResult second = run();
  ASSERT_EQ(second.exitCode, 0) << second.error;
  EXPECT_EQ(Preferences(f.config).GetInt("musicVolume", -1), 40);
  EXPECT_FALSE(fs::exists(f.OldFile()));
}

}  // namespace
}  // namespace shelter::test
