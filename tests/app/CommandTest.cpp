// The `shelter` executable as a user runs it: options, exit statuses and messages.
#include "support/Scenario.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include <sys/wait.h>

namespace shelter::test {
namespace {

using ::testing::HasSubstr;

// A status of -1 stands for a run that could not be started or did not exit by itself. No exit
// status matches it, since those run from 0 to 255, so a crash cannot pass for an expected result.
struct Output {
  int status = -1;
  std::string text;  // standard output and standard error together
};

// The arguments go to the shell as they are, so a path with a space in it would split into two.
// The redirection folds standard error into the one pipe that popen can read.
Output RunShelter(const std::string& args) {
  Output out;
  const std::string command = std::string(SHELTER_EXE) + " " + args + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return out;
  char buffer[4096];
  while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.text.append(buffer, n);
  // The pipe is read to its end first. Closing it earlier could kill a child still writing and
  // change the status under test.
  const int raw = ::pclose(pipe);
  // pclose gives a wait status, not an exit code, so it must be unpacked. A run ended by a signal
  // becomes -1.
  out.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return out;
}

// The stream is a temporary that closes at the end of its statement, so the text is on disk before
// the path is returned. The folder must exist already, as nothing here creates it or checks the
// write.
std::string WriteFile(const std::string& folder, const std::string& name, const std::string& text) {
  const std::string path = folder + "/" + name;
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
  const std::string badScript = WriteFile(dir, "bad.txt", "0.5 key right down\n1.0 jump high\n");
  // This line is well formed, and only the object it names is absent. At the default 1/60 s a
  // frame, 0.1 s falls on frame 6, within the 10 frames of the base options.
  const std::string clickScript = WriteFile(dir, "click.txt", "0.1 click HUD/Nowhere\n");
  const std::string base = "--headless --frames 10 --data-dir " + dir + "/data ";
  // Each case pairs arguments with texts that must all appear in the output.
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
  // With exceptions off, a missing or broken dump parses to a discarded value instead of throwing
  // here.
  const auto state = nlohmann::json::parse(dump, nullptr, false);
  EXPECT_EQ(state["frame"], 3);
}

TEST(CommandTest, StartsTheBundledSceneByDefault) {
  const std::string dir = FreshFolder("command");
  const Output out = RunShelter("--headless --seconds 0.5 --data-dir " + dir);
  EXPECT_EQ(out.status, 0) << out.text;
  std::ifstream save(dir + "/save.txt");
  EXPECT_TRUE(save.good()) << "the quit path writes the save";
}

}  // namespace
}  // namespace shelter::test
