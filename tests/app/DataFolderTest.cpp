// One game per data folder: a second game on a folder in use leaves it untouched and says
// so; a game that was killed mid-save leaves a file that the next game loads, and its
// stray temporary file is removed then.
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/FileStore.h"
#include "game/persistence/SaveSerializer.h"
#include "support/Scenario.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace shelter::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
namespace fs = std::filesystem;

std::map<std::string, std::string> FolderContents(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder))
    files[entry.path().filename().string()] = FileStore::ReadText(entry.path().string());
  return files;
}

TEST(DataFolderTest, AGameOnAFolderInUseReadsAndWritesNothingThereAndExitsTwo) {
  Scenario earlier;
  earlier.scene = ScenarioScene("tiny.json");
  earlier.frames = 3;
  const ScenarioResult first = earlier.Run();
  ASSERT_EQ(first.exitCode, 0) << first.error;
  const auto before = FolderContents(first.dataDir);
  ASSERT_TRUE(before.count("save.txt"));

  const DataFolderLock held(first.dataDir);
  Scenario second;
  second.scene = ScenarioScene("tiny.json");
  second.frames = 3;
  second.dataDir = first.dataDir;
  const ScenarioResult r = second.Run();
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_THAT(r.error, HasSubstr("the data folder " + first.dataDir + " is in use by another game"));
  EXPECT_EQ(FolderContents(first.dataDir), before);
}

TEST(DataFolderTest, AStrayTemporaryFileOfAKilledRunIsRemovedAtTheNextStart) {
  Scenario s;
  s.scene = ScenarioScene("tiny.json");
  s.frames = 3;
  s.dataFiles["save.txt.tmp-424242"] = R"({"$type": "SaveHolder+SaveData, Shelter", "Da)";
  s.dataFiles["notes.tmp"] = "not ours";
  const ScenarioResult r = s.Run();
  ASSERT_EQ(r.exitCode, 0) << r.error;
  EXPECT_FALSE(fs::exists(fs::path(r.dataDir) / "save.txt.tmp-424242"));
  EXPECT_TRUE(fs::exists(fs::path(r.dataDir) / "notes.tmp"));
  EXPECT_TRUE(r.HasLog("Removed " + FileStore::JoinPath(r.dataDir, "save.txt.tmp-424242") +
                       ", a temporary file left by an earlier run"));
}

// A windowed run on a folder in use: a player is told in a message box, but a run nobody
// watches (here --seconds) must not wait on one. It says so on stderr and exits two.
TEST(DataFolderTest, AnUnattendedWindowedRunOnAFolderInUseExitsTwoWithoutAMessageBox) {
  const std::string dir = FreshFolder("busy-unattended");
  const DataFolderLock held(dir);
  ASSERT_TRUE(held.locked()) << held.unsupported();
  const std::string command = std::string("timeout 60 ") + SHELTER_EXE + " --seconds 1 --data-dir " + dir +
                              " --scene " + ScenarioScene("tiny.json") + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string text;
  char buffer[4096];
  while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, n);
  const int raw = ::pclose(pipe);
  ASSERT_TRUE(WIFEXITED(raw));
  EXPECT_EQ(WEXITSTATUS(raw), 2) << text;  // 124: it waited on a message box
  EXPECT_THAT(text, HasSubstr("is in use by another game"));
  // Without a display the box fails at once and says so; it must not even be tried.
  EXPECT_THAT(text, Not(HasSubstr("message box")));
}

// Two real processes: the first plays on (saving every 45 frames of one second each), the
// second is turned away; the first is then killed and its file still loads.
TEST(DataFolderTest, TheSecondOfTwoGamesOnOneFolderExitsTwoAndTheFirstsFileStaysWhole) {
  const std::string dir = FreshFolder("two-games");
  const std::string scene = ScenarioScene("tiny.json");
  std::vector<std::string> args = {SHELTER_EXE, "--headless", "--seconds", "1000000", "--dt", "1",
                                   "--data-dir", dir,         "--scene",   scene};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t first = 0;
  ASSERT_EQ(posix_spawn(&first, SHELTER_EXE, &actions, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!fs::exists(fs::path(dir) / "save.txt") && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  const bool saved = fs::exists(fs::path(dir) / "save.txt");

  std::string text;
  const std::string command = std::string(SHELTER_EXE) + " --headless --frames 5 --data-dir " + dir + " --scene " +
                              scene + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  char buffer[4096];
  while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, n);
  const int raw = ::pclose(pipe);

  ::kill(first, SIGKILL);
  int status = 0;
  ::waitpid(first, &status, 0);
  ASSERT_TRUE(saved) << "the first game wrote no save";
  ASSERT_TRUE(WIFEXITED(raw));
  EXPECT_EQ(WEXITSTATUS(raw), 2) << text;
  EXPECT_THAT(text, HasSubstr("is in use by another game"));
  EXPECT_NO_THROW(game::SaveSerializer::Read(FileStore::ReadText(dir + "/save.txt")));
  for (const auto& entry : fs::directory_iterator(dir))
    EXPECT_EQ(entry.path().filename().string().find(".damaged-"), std::string::npos);
}

}  // namespace
}  // namespace shelter::test
