// Lockstep control from a second process: the test drives the `shelter` executable
// through its standard input and reads one JSON answer a command from its output.
#include "support/Scenario.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace shelter::test {
namespace {

using Json = nlohmann::json;

// The game as a child process with its standard input and output on pipes.
class Child {
 public:
  // The data folder starts past the first-run tutorial, as a scenario's does, so keys
  // move the hero from the first frame.
  explicit Child(const std::string& dataDir) {
    std::filesystem::create_directories(dataDir);
    std::ofstream(dataDir + "/save.txt", std::ios::binary) << TutorialShownSave();
    int toChild[2];
    int fromChild[2];
    if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(toChild[0], 0);
      ::dup2(fromChild[1], 1);
      ::close(toChild[1]);
      ::close(fromChild[0]);
      ::execl(SHELTER_EXE, SHELTER_EXE, "--headless", "--control", "--data-dir", dataDir.c_str(), "--log",
              (dataDir + "-log.txt").c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(toChild[0]);
    ::close(fromChild[1]);
    in_ = ::fdopen(toChild[1], "w");
    out_ = ::fdopen(fromChild[0], "r");
  }
  ~Child() {
    if (in_) std::fclose(in_);
    if (out_) std::fclose(out_);
    if (pid_ > 0 && !waited_) ::kill(pid_, SIGKILL), ::waitpid(pid_, nullptr, 0);
  }

  // Sends one command and returns the answer line.
  std::string Ask(const std::string& command) {
    std::fprintf(in_, "%s\n", command.c_str());
    std::fflush(in_);
    std::string line;
    for (int c = std::fgetc(out_); c != EOF && c != '\n'; c = std::fgetc(out_)) line.push_back(static_cast<char>(c));
    return line;
  }
  Json AskJson(const std::string& command) { return Json::parse(Ask(command), nullptr, false); }

  int Wait() {
    std::fclose(in_);
    in_ = nullptr;
    int status = 0;
    ::waitpid(pid_, &status, 0);
    waited_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  bool started() const { return in_ && out_; }

 private:
  pid_t pid_ = -1;
  FILE* in_ = nullptr;
  FILE* out_ = nullptr;
  bool waited_ = false;
};

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(ControlTest, TheGameAdvancesOnlyOnStepAndAnswersEveryCommand) {
  const std::string dir = FreshFolder("control");
  Child game(dir + "/data");
  ASSERT_TRUE(game.started());
  const Json start = game.AskJson("dump");
  ASSERT_TRUE(start.is_object()) << "the dump is one line of JSON";
  EXPECT_EQ(start["frame"], 0);
  ::usleep(200'000);
  EXPECT_EQ(game.AskJson("dump")["frame"], 0) << "no frame runs between commands";

  EXPECT_EQ(game.AskJson("key right down"), (Json{{"ok", true}}));
  EXPECT_EQ(game.AskJson("step 30"), (Json{{"frame", 30}, {"time", 0.5}}));
  const Json moved = game.AskJson("dump");
  EXPECT_GT(moved["hero"]["position"][0].get<double>(), start["hero"]["position"][0].get<double>() + 0.1)
      << "the key went in before the frames ran";

  // Bad commands get an error line each; the session goes on where it was.
  for (const char* bad : {"jump high", "step", "step -3", "step 0", "click HUD/Nowhere", "key sideways down", "quit now",
                          "seed 5"}) {
    const Json answer = game.AskJson(bad);
    EXPECT_TRUE(answer.contains("error")) << bad << " -> " << answer;
  }
  EXPECT_EQ(game.AskJson("step 1")["frame"], 31);
  EXPECT_EQ(game.AskJson("quit")["quit"], true);
  EXPECT_EQ(game.Wait(), 0);
  EXPECT_NE(ReadAll(dir + "/data/save.txt"), "") << "quit goes through the normal quit path";
}

// Events sent before a step apply exactly as a script's events at that frame do.
TEST(ControlTest, MatchesTheSameInputAsAScript) {
  const std::string dir = FreshFolder("control-script");
  Child game(dir + "/a");
  ASSERT_TRUE(game.started());
  game.Ask("key up down");
  game.Ask("step 40");
  game.Ask("key up up");
  game.Ask("pointer down 640 360");
  game.Ask("step 5");
  game.Ask("pointer move 700 300");
  game.Ask("step 35");
  const Json controlled = game.AskJson("dump");
  game.Ask("quit");
  ASSERT_EQ(game.Wait(), 0);

  Scenario s;
  s.script = "#1 key up down\n#41 key up up\n#41 pointer down 640 360\n#46 pointer move 700 300\n";
  s.frames = 80;
  const ScenarioResult r = s.Run();
  ASSERT_EQ(r.exitCode, 0) << r.error;
  EXPECT_EQ(controlled, Json::parse(r.dump.dump()));
  EXPECT_EQ(ReadAll(dir + "/a/save.txt"), r.save);
}

}  // namespace
}  // namespace shelter::test

namespace shelter::test {
namespace {

// In the background the game clock stands still (the hero stops where he is) right after
// the focus-loss save is written, and runs on from there when the focus comes back; the
// run's own clock, which scripts are timed by, goes on throughout.
TEST(ControlTest, TheGameClockStopsInTheBackgroundAfterTheSave) {
  const std::string dir = FreshFolder("control-background");
  Child game(dir + "/data");
  ASSERT_TRUE(game.started());
  game.Ask("key right down");
  game.Ask("step 30");
  // The game read its save at the start; gone now, it can only come back by a save.
  std::filesystem::remove(dir + "/data/save.txt");
  ASSERT_EQ(game.AskJson("focus lost"), (Json{{"ok", true}}));
  game.Ask("step 1");
  const Json away = game.AskJson("dump");
  // Written off the frame's thread: it lands within moments.
  Json save;
  for (int i = 0; i < 500 && !save.is_object(); ++i) {
    save = Json::parse(ReadAll(dir + "/data/save.txt"), nullptr, false);
    if (!save.is_object()) ::usleep(10'000);
  }
  EXPECT_TRUE(save.is_object() && save.contains("Data")) << "the focus-loss save is written";

  game.Ask("step 60");
  const Json still = game.AskJson("dump");
  EXPECT_EQ(still["time"], away["time"]) << "no game time passes in the background";
  EXPECT_EQ(still["frame"].get<int>(), away["frame"].get<int>() + 60) << "frames still run";
  EXPECT_EQ(still["hero"]["position"], away["hero"]["position"]) << "the hero stands still although the key is held";
  EXPECT_EQ(still["audio"]["focusMuted"], true);

  ASSERT_EQ(game.AskJson("focus gained"), (Json{{"ok", true}}));
  game.Ask("step 30");
  const Json back = game.AskJson("dump");
  EXPECT_NEAR(back["time"].get<double>(), away["time"].get<double>() + 0.5, 1e-3) << "the clock runs on from there";
  EXPECT_GT(back["hero"]["position"][0].get<double>(), away["hero"]["position"][0].get<double>() + 0.1);
  EXPECT_EQ(back["audio"]["focusMuted"], false);
  EXPECT_EQ(game.AskJson("quit")["quit"], true);
  EXPECT_EQ(game.Wait(), 0);
}

}  // namespace
}  // namespace shelter::test
