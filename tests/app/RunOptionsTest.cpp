// Option values the command refuses before anything runs, and the ones it takes.
#include "app/RunOptions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

namespace shelter::app {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Puts the program name in front, so the values under test start at argv[1], as they would for
// main. The insert has to come before the loop: argv holds raw pointers into the strings of args,
// and a later insert could move them.
ParsedOptions Parse(std::vector<std::string> args) {
  args.insert(args.begin(), "shelter");
  std::vector<const char*> argv;
  for (const auto& a : args) argv.push_back(a.c_str());
  return ParseOptions(static_cast<int>(argv.size()), argv.data());
}

// The cases reach past each type's range as well as its syntax: 1e999 and 1e400 exceed the largest
// double (about 1.8e308), 4294967296 is 2^32, one more than 32 bits hold, and the twenty nines
// exceed 2^64 - 1.
TEST(RunOptions, RefusesValuesThatAreNoNumberOrOutOfRangeWithAShortMessage) {
  const struct {
    const char* option;
    const char* value;
  } cases[] = {
      {"--dt", "nan"},         {"--dt", "inf"},         {"--dt", "-0.1"},        {"--dt", "0"},
      {"--dt", "11"},          {"--dt", "1e999"},       {"--seconds", "nan"},    {"--seconds", "-inf"},
      {"--seconds", "inf"},    {"--seconds", "-1"},     {"--seconds", "1e400"},  {"--seconds", "3s"},
      {"--frames", "-1"},      {"--frames", "1.5"},     {"--frames", "nan"},     {"--frames", "99999999999999999999"},
      {"--frames", ""},        {"--seed", "-1"},        {"--seed", "4294967296"}, {"--seed", "x"},
  };
  for (const auto& c : cases) {
    const ParsedOptions parsed = Parse({c.option, c.value});
    const std::string what = std::string(c.option) + " " + c.value;
    // Has to be an ASSERT, because the next line dereferences the optional.
    ASSERT_TRUE(parsed.exitCode.has_value()) << what;
    EXPECT_EQ(*parsed.exitCode, kExitBadInput) << what;
    EXPECT_THAT(parsed.error, HasSubstr(c.option)) << what;
    EXPECT_THAT(parsed.error, HasSubstr(std::string("\"") + c.value + "\"")) << what;
    // Short and in human terms: no range printed as a 309-digit number.
    EXPECT_LT(parsed.error.size(), 120u) << parsed.error;
    // These are the leading digits of the largest double, 1.79769313...e308, which would show up
    // if the upper limit were printed in full.
    EXPECT_THAT(parsed.error, Not(HasSubstr("179769313"))) << what;
  }
}

// Takes the edges of the ranges: 2^64 - 1 frames and a seed of 2^32 - 1, one below the seed
// refused above. Zero is a valid length for --seconds, though not for --dt.
TEST(RunOptions, TakesSensibleValues) {
  const ParsedOptions parsed =
      Parse({"--dt", "0.02", "--seconds", "0", "--frames", "18446744073709551615", "--seed", "4294967295"});
  ASSERT_FALSE(parsed.exitCode.has_value()) << parsed.error;
  EXPECT_EQ(parsed.options.dt, 0.02);
  EXPECT_EQ(parsed.options.seconds, 0.0);
  EXPECT_EQ(parsed.options.frames, 18446744073709551615u);
  EXPECT_EQ(parsed.options.seed, 4294967295u);

  // With no arguments both limits stay unset instead of zero, which keeps "no limit" apart from
  // the explicit "--seconds 0" above.
  const ParsedOptions defaults = Parse({});
  EXPECT_FALSE(defaults.exitCode.has_value());
  EXPECT_FALSE(defaults.options.frames.has_value());
  EXPECT_FALSE(defaults.options.seconds.has_value());
  EXPECT_EQ(defaults.options.dt, 1.0 / 60.0);
}

// Each true row holds a single option, so that option alone must be enough to make the run
// unattended.
TEST(RunOptions, OnlyAPlainWindowedRunCountsAsWatchedByAPlayer) {
  const struct {
    std::vector<std::string> args;
    bool unattended;
  } cases[] = {
      {{}, false},
      {{"--data-dir", "/tmp/x", "--debug-draw", "--log", "/tmp/x.log", "--record", "/tmp/r.txt"}, false},
      {{"--headless"}, true},
      {{"--seconds", "3"}, true},
      {{"--frames", "10"}, true},
      {{"--screenshot", "/tmp/s.png"}, true},
      {{"--input", "/tmp/in.txt"}, true},
      {{"--control"}, true},
      {{"--autoplay"}, true},
  };
  for (const auto& c : cases) {
    const ParsedOptions parsed = Parse(c.args);
    ASSERT_FALSE(parsed.exitCode) << parsed.error;
    EXPECT_EQ(Unattended(parsed.options), c.unattended) << ::testing::PrintToString(c.args);
  }
}

TEST(RunOptions, VersionPrintsTheProjectsVersionAndEndsTheCommand) {
  const ParsedOptions parsed = Parse({"--version"});
  ASSERT_TRUE(parsed.exitCode);
  EXPECT_EQ(*parsed.exitCode, kExitOk);
  // SHELTER_VERSION has to be a string literal, since it is joined to its neighbours at compile
  // time. The printed output ends in a newline; VersionLine() has none.
  EXPECT_EQ(parsed.output, "shelter " SHELTER_VERSION "\n");
  EXPECT_EQ(VersionLine(), "shelter " SHELTER_VERSION);
}

// The command itself: values that once hung the first frame, ran for ever or wrapped
// around now stop it at once with status 2.
TEST(RunOptions, TheCommandExitsTwoOnThemWithoutStartingAGame) {
  for (const char* args : {"--dt nan", "--seconds nan", "--frames -1", "--seconds 1e400", "--dt inf"}) {
    // timeout turns a hang into exit status 124, which fails the check below instead of blocking
    // the suite. The redirect is needed because popen reads standard output only.
    const std::string command = std::string("timeout 20 ") + SHELTER_EXE + " --headless " + args + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string text;
    char buffer[1024];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, n);
    // pclose returns a wait status, not an exit code, so WIFEXITED must hold before WEXITSTATUS
    // means anything.
    const int raw = ::pclose(pipe);
    ASSERT_TRUE(WIFEXITED(raw)) << args;
    EXPECT_EQ(WEXITSTATUS(raw), kExitBadInput) << args << "\n" << text;
    EXPECT_THAT(text, HasSubstr("expected")) << args;
  }
}

}  // namespace
}  // namespace shelter::app
