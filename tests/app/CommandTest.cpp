// The `shelter` executable as a user runs it: options, exit statuses and messages.
#include "support/Scenario.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>

// Runs the built executable as a child process and judges it from outside, by exit status, printed
// text and the files it leaves behind. Most tests go through a shell pipe that blocks until the
// game has ended and hands back status and text together. The signal test spawns the game directly
// instead, because it needs the process id while the game is still running, and follows its
// progress through the log file. Tests that write files ask for their folder first and pass paths
// inside it on the command line.
extern char** environ;

namespace shelter::test {
namespace {

using ::testing::HasSubstr;

// A status of -1 means that no exit status was obtained: the pipe could not be opened, or the
// process did not exit by itself. It can't be mistaken for a real status, which lies in 0 to 255.
struct Output {
  int status = -1;
  std::string text;  // standard output and standard error together
};

// Blocks until the command has closed its output and ended, so it suits only runs that stop by
// themselves.
Output RunShelter(const std::string& args) {
  Output out;
  // The shell splits `args` at spaces and interprets its special characters, so a caller must
  // quote any path that holds them. The redirection is needed because popen captures standard
  // output alone, while the tests also look for error messages.
  const std::string command = std::string(SHELTER_EXE) + " " + args + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return out;
  char buffer[4096];
  while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.text.append(buffer, n);
  // Comes after the output is read to its end: closing earlier could cut off a child that is still
  // writing. The result is a raw wait status, from which the exit code must be extracted.
  const int raw = ::pclose(pipe);
  out.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return out;
}

// Returns the path joined exactly as written to disk, so tests can look for the same text in
// messages.
std::string WriteFile(const std::string& folder, const std::string& name, const std::string& text) {
  const std::string path = folder + "/" + name;
  // The stream is a temporary that is destroyed at the end of this statement, so the text is
  // flushed and closed before a child process opens the file.
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

TEST(CommandTest, HelpListsEveryOption) {
  const Output out = RunShelter("--help");
  EXPECT_EQ(out.status, 0);
  for (const char* option : {"--scene", "--data-dir", "--headless", "--frames", "--seconds", "--dt", "--screen",
                             "--input", "--seed", "--dump-state", "--screenshot", "--log", "--safe-area",
                             "--debug-draw", "--control", "--record", "--record-audio", "--autoplay", "--report", "--help"})
    EXPECT_THAT(out.text, HasSubstr(option)) << option;
}

TEST(CommandTest, BadInputExitsWithStatusTwoAndSaysWhy) {
  const std::string dir = FreshFolder("command");
  const std::string scene = ScenarioScene("tiny.json");
  // The first line is valid and the second is not, so the expected ":2:" shows that the message
  // names the offending line and not just the file.
  const std::string badScript = WriteFile(dir, "bad.txt", "0.5 key right down\n1.0 jump high\n");
  const std::string clickScript = WriteFile(dir, "click.txt", "0.1 click HUD/Nowhere\n");
  const std::string base = "--headless --frames 10 --data-dir " + dir + "/data ";
  // Each entry pairs the arguments with substrings that must all appear in the output. The entries
  // without `base` test option values alone and name no scene or data folder; the others need
  // valid options so that the run gets as far as the bad file.
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"--bogus", {"--bogus"}},
      {"--frames many", {"--frames"}},
      {"--screen 12by7", {"--screen", "12by7"}},
      {"--dt 0", {"--dt"}},
      {"--safe-area 0,0,1280", {"--safe-area", "X,Y,W,H"}},
      {"--safe-area 0,0,0,720", {"--safe-area", "0,0,0,720"}},
      {"--safe-area 10,0,1200,700,5", {"--safe-area"}},
      {base + "--scene " + dir + "/missing.json", {dir + "/missing.json", "cannot read the scene file"}},
      {base + "--scene " + ScenarioScene("bad_syntax.json"), {"bad_syntax.json:3:", "JSON syntax error"}},
      {base + "--scene " + ScenarioScene("bad_field.json"),
       {"bad_field.json", "object \"SceneContext\"", "component \"MainSceneInstaller\"", "field \"frameRate\""}},
      {base + "--scene " + scene + " --input " + dir + "/none.txt", {dir + "/none.txt", "cannot read the input file"}},
      {base + "--scene " + scene + " --input " + badScript, {badScript + ":2:", "jump high"}},
      {base + "--scene " + scene + " --input " + clickScript, {clickScript + ":1:", "HUD/Nowhere"}},
      // A folder reads as an empty script: it would run with no input at all.
      {base + "--scene " + scene + " --input " + dir, {"--input " + dir, "is a folder"}},
      // Tried at the start, not after the whole run.
      {base + "--scene " + scene + " --record " + dir + "/missing/session.txt",
       {"--record " + dir + "/missing/session.txt", "cannot write the file"}},
      {base + "--scene " + scene + " --record " + dir, {"--record " + dir, "is a folder"}},
  };
  for (const auto& [args, mentions] : cases) {
    const Output out = RunShelter(args);
    EXPECT_EQ(out.status, 2) << args << "\n" << out.text;
    for (const auto& m : mentions) EXPECT_THAT(out.text, HasSubstr(m)) << args;
  }
}

TEST(CommandTest, WritesTheStateDumpAtTheEnd) {
  const std::string dir = FreshFolder("command");
  const Output out = RunShelter("--headless --frames 3 --data-dir " + dir + " --dump-state " + dir +
                                "/end.json --scene " + ScenarioScene("tiny.json"));
  EXPECT_EQ(out.status, 0) << out.text;
  std::ifstream dump(dir + "/end.json");
  const auto state = nlohmann::json::parse(dump, nullptr, false);
  EXPECT_EQ(state["frame"], 3);
}

TEST(CommandTest, StartsTheBundledSceneByDefault) {
  const std::string dir = FreshFolder("command");
  // No --scene is given, so a zero status depends on the executable finding a scene by itself.
  const Output out = RunShelter("--headless --seconds 0.5 --data-dir " + dir);
  EXPECT_EQ(out.status, 0) << out.text;
  std::ifstream save(dir + "/save.txt");
  EXPECT_TRUE(save.good()) << "the quit path writes the save";
}

// A run whose saves all failed ends normally but says so: status 3, and the last line tells
// that the progress was not saved. A save.txt that is a folder can be neither read nor
// replaced, even by root.
TEST(CommandTest, ARunWhoseProgressWasNotSavedExitsWithStatusThree) {
  const std::string dir = FreshFolder("command");
  // Creates `data` as well as the folder that takes the place of the save file.
  std::filesystem::create_directories(dir + "/data/save.txt");
  const Output out = RunShelter("--headless --frames 5 --data-dir " + dir + "/data --scene " + ScenarioScene("tiny.json"));
  EXPECT_EQ(out.status, 3) << out.text;
  // Trailing line breaks go first, otherwise the last line would come out empty: "a\nb\n" becomes
  // "a\nb", then "b". With a single line the search finds nothing, and npos + 1 wraps to 0, which
  // keeps the whole text.
  std::string last = out.text.substr(0, out.text.find_last_not_of('\n') + 1);
  last = last.substr(last.find_last_of('\n') + 1);
  EXPECT_THAT(last, HasSubstr("progress was not saved"));
  EXPECT_THAT(last, HasSubstr("saves failed"));
  EXPECT_THAT(RunShelter("--help").text, HasSubstr("3 when the run ended but its progress was not saved"));
}

// Ctrl-C, a system shutting down and a closed terminal take the normal quit path: the quit
// save is written and the exit status is that of a normal quit.
TEST(CommandTest, QuitSignalsTakeTheNormalQuitPathAndSave) {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(signal);
    const std::string dir = FreshFolder("command");
    const std::string log = dir + "/run.log";
    const std::string data = dir + "/data";
    const std::string dump = dir + "/end.json";
    const std::string exe = SHELTER_EXE;
    const std::string scene = ScenarioScene("tiny.json");
    // The run length is far beyond what the test waits for, so the end should come from the signal
    // and not from the time limit.
    std::vector<std::string> args = {exe,    "--headless", "--seconds",    "100000", "--data-dir", data,
                                     "--log", log,          "--dump-state", dump,     "--scene",    scene};
    // These pointers refer to the strings inside `args`, which must not change or go away before
    // the spawn. The closing null marks the end of the list.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // Spawned without a shell, so `pid` is the game itself and the signal reaches it directly.
    ASSERT_EQ(::posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv.data(), environ), 0);
    // Signalled once it plays: frames are running after the save holder is up.
    std::string text;
    // Gives up after 600 waits of 50 ms, about 30 seconds. The whole log is read again each time;
    // while the file does not exist yet, the text simply stays empty.
    for (int i = 0; i < 600 && text.find("Save holder initialized") == std::string::npos; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      std::ifstream in(log);
      text.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_NE(text.find("Save holder initialized"), std::string::npos) << "the game did not start";
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ASSERT_EQ(::kill(pid, signal), 0);
    int status = 0;
    // Waits for the game to finish its quit path, so the log, save and dump checked below are
    // complete.
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal itself";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::ifstream in(log);
    // Read again because `text` still holds the log as it was before the signal.
    text.assign(std::istreambuf_iterator<char>(in), {});
    const std::size_t received = text.find(std::string("Received ") + (signal == SIGTERM ? "SIGTERM" : signal == SIGINT ? "SIGINT" : "SIGHUP"));
    const std::size_t quit = text.find("On app quit. Save game data");
    EXPECT_NE(received, std::string::npos) << text;
    EXPECT_NE(quit, std::string::npos) << text;
    // Compares positions in the log: the signal must be reported before the quit save begins.
    EXPECT_LT(received, quit);
    EXPECT_TRUE(std::filesystem::exists(data + "/save.txt")) << "the quit path writes the save";
    EXPECT_TRUE(std::filesystem::exists(dump)) << "and the state dump";
  }
}

}  // namespace
}  // namespace shelter::test
