/*
 * Checks which analytics events reach the installed sink and what the JSON lines sink writes to
 * disk. Analytics::Send tests the name of a design event and drops a bad one with a warning; what
 * passes goes to the current sink, which is shared by the whole process. The tests that replace
 * that sink do so through a scope object, so that it is put back for the next test. The file tests
 * call their sink directly, then read the file back from a temporary folder and parse it.
 */
#include "engine/core/Log.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/JsonLinesAnalyticsSink.h"
#include "engine/platform/RecordingAnalyticsSink.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

namespace shelter {
namespace {

// Parsing throws on a line that is not a whole JSON value, so a half-written or blank line fails
// the calling test. The newline after the last object adds no extra entry.
std::vector<nlohmann::json> Lines(const std::string& text) {
  std::vector<nlohmann::json> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
  return out;
}

// A name is split at ':' into one to five parts, and each needs 1 to 64 allowed characters. "a:"
// fails because its second part is empty, and the 64 and 65 character names sit on either side of
// the length limit.
TEST(DesignEventNameTest, FollowsTheDesignServiceRule) {
  const struct {
    std::string name;
    bool valid;
  } cases[] = {
      {"Tutorial:3:Started", true},
      {"Levels:Duration:12", true},
      {"a:b:c:d:e", true},
      {"a:b:c:d:e:f", false},  // six parts
      {"Rewarded::Suggested:7", false},  // an empty part
      {"", false},
      {":a", false},
      {"a:", false},
      {"Spaces and (marks)!?-_.", true},
      {std::string(64, 'x'), true},
      {std::string(65, 'x'), false},
      {"comma,no", false},
      {"slash/no", false},
      {"\xE7\x8B\x97", false},  // letters outside ASCII
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Analytics::IsValidDesignEventName(c.name), c.valid);
  }
}

TEST(AnalyticsSendTest, ABadDesignNameIsDroppedWithAValidationLine) {
  RecordingAnalyticsSink sink;
  // The sink is declared before the scope that installs it, so it is destroyed after the earlier
  // sink has been put back and is never left installed when it is gone.
  const ScopedAnalyticsSink installed(sink);
  LogCapture log;
  AnalyticsEvent design;
  design.kind = AnalyticsKind::Design;
  design.name = "Rewarded::Suggested:7";
  Analytics::Send(design);
  EXPECT_TRUE(sink.events().empty());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Design event \"Rewarded::Suggested:7\" dropped: not 1 to 5 parts of 1 to 64 letters, digits, "
                                                     "spaces or -_.()!? separated by ':'"));

  // Only design names follow the rule: progression and social names pass as they are.
  AnalyticsEvent progression;
  progression.kind = AnalyticsKind::Progression;
  progression.name = "Level 1";
  Analytics::Send(progression);
  ASSERT_EQ(sink.events().size(), 1u);
  EXPECT_EQ(sink.events()[0].name, "Level 1");
}

TEST(AnalyticsSinkTest, TheNullSinkIsInstalledByDefaultAndRestoredAfterAScope) {
  // A pointer dynamic_cast gives null for another type, so this checks the kind of the sink
  // without needing the default instance itself.
  EXPECT_NE(dynamic_cast<NullAnalyticsSink*>(&Analytics::Sink()), nullptr);
  {
    RecordingAnalyticsSink sink;
    const ScopedAnalyticsSink installed(sink);
    EXPECT_EQ(&Analytics::Sink(), &sink);
  }
  EXPECT_NE(dynamic_cast<NullAnalyticsSink*>(&Analytics::Sink()), nullptr);
}

TEST(JsonLinesAnalyticsSinkTest, AppendsOneFlushedObjectPerEvent) {
  testing::TempFolder folder;
  // The earlier line ends in a newline, so an appended object starts on a line of its own. Finding
  // it again as lines[0] shows that opening the sink does not truncate the file.
  folder.Write("analytics.jsonl", "{\"earlier\":true}\n");
  JsonLinesAnalyticsSink sink(folder.path());
  EXPECT_TRUE(sink.SocialInitialized());

  AnalyticsEvent start;
  start.time = 12.5;
  start.kind = AnalyticsKind::Progression;
  start.name = "Level 2";
  start.status = ProgressionStatus::Start;
  // Zero is a value that was set and must come back as 0. The later events set none, and theirs
  // reads as null.
  start.value = 0;
  sink.Send(start);
  // Flushed at once: the file holds the line while the sink is still open.
  auto lines = Lines(folder.Read("analytics.jsonl"));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(lines[0]["earlier"].get<bool>());
  EXPECT_EQ(lines[1], nlohmann::json::parse(R"({"time":12.5,"kind":"progression","name":"Level 2","status":"Start",
                                              "value":0,"parameters":{}})"));

  AnalyticsEvent social;
  social.time = 3;
  social.kind = AnalyticsKind::Social;
  social.name = "RewardedSuggested";
  // One text outside ASCII and one 64-bit integer: each must come back as its own JSON type, the
  // number not turned into a string.
  social.parameters = {{"RewardedName", std::string("狗窝")}, {"TutorialStep", std::int64_t{4}}};
  sink.Send(social);
  AnalyticsEvent design;
  design.kind = AnalyticsKind::Design;
  design.name = "Rewarded:x:Suggested:1";
  sink.Send(design);
  lines = Lines(folder.Read("analytics.jsonl"));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[2]["status"], nullptr);
  EXPECT_EQ(lines[2]["value"], nullptr);
  EXPECT_EQ(lines[2]["parameters"]["RewardedName"], "狗窝");
  EXPECT_EQ(lines[2]["parameters"]["TutorialStep"], 4);
  EXPECT_EQ(lines[3]["kind"], "design");
  EXPECT_EQ(lines[3]["value"], nullptr);
}

TEST(JsonLinesAnalyticsSinkTest, ASinkGivenTheGamesVersionWritesItInEveryLine) {
  testing::TempFolder folder;
  JsonLinesAnalyticsSink sink(folder.path(), "2.3.4");
  AnalyticsEvent event;
  event.kind = AnalyticsKind::Design;
  event.name = "Tutorial:1:Completed";
  sink.Send(event);
  // The same event is sent twice, as the version must stand in each line and not just in the
  // first.
  sink.Send(event);
  const auto lines = Lines(folder.Read("analytics.jsonl"));
  ASSERT_EQ(lines.size(), 2u);
  for (const auto& line : lines) {
    EXPECT_EQ(line["version"], "2.3.4");
    EXPECT_EQ(line["name"], "Tutorial:1:Completed");
  }
}

TEST(JsonLinesAnalyticsSinkTest, AnUnwritableFolderCostsOneErrorLineAndNoEvents) {
  testing::TempFolder folder;
  // The capture starts before the sink is made, so it also holds what the constructor logs.
  // Construction and two sends together may give one line only.
  LogCapture log;
  JsonLinesAnalyticsSink sink(folder / "missing");
  EXPECT_FALSE(sink.SocialInitialized());
  AnalyticsEvent event;
  event.kind = AnalyticsKind::Progression;
  event.name = "Level 1";
  sink.Send(event);
  sink.Send(event);
  const auto lines = log.Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].level, LogLevel::Error);
  EXPECT_NE(lines[0].text.find(sink.path()), std::string::npos);
  // The sink must not create the folder it was given.
  EXPECT_FALSE(folder.Has("missing"));
}

}  // namespace
}  // namespace shelter
