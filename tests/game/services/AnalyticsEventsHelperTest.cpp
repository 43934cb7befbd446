/*
 * Drives the static reports of AnalyticsEventsHelper against a recording sink and reads back the
 * events and log lines they leave. The fixture advances a Ticker by hand, so event times and
 * tutorial gaps are exact numbers. A tutorial or rewarded report sends a design event first and a
 * social event second, and the failure tests show which of the two survives when the social
 * service is down, a name is refused or the sink throws. The end time of the last tutorial step is
 * static state shared between tests, so the fixture resets it on both sides of each one.
 */
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/RecordingAnalyticsSink.h"
#include "game/core/Ticker.h"
#include "game/services/AnalyticsEventsHelper.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace shelter::game {
namespace {

// A scene whose ticker gives the helper its clock, and a recording sink.
class AnalyticsEventsHelperTest : public ::testing::Test {
 protected:
  // The ticker belongs to this test's scene, but the last step end time outlives the scene. Left
  // over from an earlier test, it would shift the gap that a tutorial completion reports.
  AnalyticsEventsHelperTest() : installed(sink) {
    Ticker::Create(scene);
    AnalyticsEventsHelper::LastTutorialStepEndTime(0.f);
  }
  ~AnalyticsEventsHelperTest() override { AnalyticsEventsHelper::LastTutorialStepEndTime(0.f); }

  // Runs quarter-second frames, rounding to the nearest whole frame: 2 s gives 2 * 4 + 0.5 = 8.5,
  // cut to 8 frames. A quarter is exact in binary, so the frame steps themselves add no rounding
  // drift.
  void Advance(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 4.f + 0.5f); ++i) scene.Frame(0.25f);
  }

  // Declaration order matters: the scene needs the application, and the sink must be built before
  // the scope that installs it and destroyed after it.
  Application app;
  Scene scene{app};
  RecordingAnalyticsSink sink;
  ScopedAnalyticsSink installed;
};

// One report and the events it must leave. The fields from kind to value describe the first event;
// socialName and parameter describe the second, if there is one.
struct CatalogueCase {
  const char* what;
  std::function<void()> report;
  AnalyticsKind kind;
  std::string name;
  ProgressionStatus status;
  // Empty means the event must carry no value at all, which is different from the 0.0 of the
  // progression rows.
  std::optional<double> value;
  std::string socialName;  // empty: no social event
  // Compared only when socialName is set; the other rows leave it default.
  AnalyticsParameter parameter;
};

TEST_F(AnalyticsEventsHelperTest, EveryOperationSendsItsNamesAndValues) {
  // Moves the clock off zero, so that a time or step value that was never filled in cannot pass
  // for the right one.
  Advance(2.f);
  // The rows share the stored step end time. The completion row reports 2 - 0 = 2 and moves the
  // end time to 2, so a second completion row at the same clock would have to expect 0.
  const CatalogueCase cases[] = {
      {"start", [] { AnalyticsEventsHelper::LogLevelStart(3); }, AnalyticsKind::Progression, "Level 3",
       ProgressionStatus::Start, 0.0, "", {}},
      {"finished", [] { AnalyticsEventsHelper::LogLevelFinished(0); }, AnalyticsKind::Progression, "Level 0",
       ProgressionStatus::Complete, 0.0, "", {}},
      {"duration", [] { AnalyticsEventsHelper::LogLevelDuration(2, 61.5f); }, AnalyticsKind::Design,
       "Levels:Duration:2", ProgressionStatus::Undefined, 61.5, "", {}},
      {"step", [] { AnalyticsEventsHelper::LogTutorialStep(4); }, AnalyticsKind::Design, "Tutorial:4:Started",
       ProgressionStatus::Undefined, 2.0, "TutorialStepStarted", {"TutorialStep", std::int64_t{4}}},
      {"step complete", [] { AnalyticsEventsHelper::LogTutorialStepComplete(4); }, AnalyticsKind::Design,
       "Tutorial:4:Completed", ProgressionStatus::Undefined, 2.0, "TutorialStepCompleted",
       {"TutorialStep", std::int64_t{4}}},
      {"suggested", [] { AnalyticsEventsHelper::LogRewardedSuggseted("Chest", "L1"); }, AnalyticsKind::Design,
       "Rewarded:Chest:Suggested:L1", ProgressionStatus::Undefined, std::nullopt, "RewardedSuggested",
       {"RewardedName", std::string("Chest")}},
      {"triggered", [] { AnalyticsEventsHelper::LogRewardedTriggered("Chest", "L1"); }, AnalyticsKind::Design,
       "Rewarded:Chest:Triggered:L1", ProgressionStatus::Undefined, std::nullopt, "RewardedTriggered",
       {"RewardedName", std::string("Chest")}},
  };
  for (const CatalogueCase& c : cases) {
    SCOPED_TRACE(c.what);
    sink.Clear();
    c.report();
    // An assertion rather than an expectation, because the lines below index into the list.
    ASSERT_EQ(sink.events().size(), c.socialName.empty() ? 1u : 2u);
    const AnalyticsEvent& first = sink.events()[0];
    EXPECT_EQ(first.kind, c.kind);
    EXPECT_EQ(first.name, c.name);
    EXPECT_EQ(first.status, c.status);
    EXPECT_EQ(first.value, c.value);
    EXPECT_NEAR(first.time, 2.0, 1e-6);
    if (c.socialName.empty()) continue;
    const AnalyticsEvent& social = sink.events()[1];
    EXPECT_EQ(social.kind, AnalyticsKind::Social);
    EXPECT_EQ(social.name, c.socialName);
    ASSERT_EQ(social.parameters.size(), 1u);
    EXPECT_EQ(social.parameters[0], c.parameter);
    EXPECT_FALSE(social.value.has_value());  // app events carry nothing to sum
  }
}

// A completion reports the clock minus the previous completion and then stores the clock: 3 - 0 =
// 3, then 8 - 3 = 5, leaving 8 stored.
TEST_F(AnalyticsEventsHelperTest, TutorialStepCompletionsFiveSecondsApartReportTheGap) {
  Advance(3.f);
  AnalyticsEventsHelper::LogTutorialStepComplete(1);
  Advance(5.f);
  AnalyticsEventsHelper::LogTutorialStepComplete(2);
  const auto design = sink.Of(AnalyticsKind::Design);
  ASSERT_EQ(design.size(), 2u);
  EXPECT_NEAR(*design[0].value, 3.0, 1e-5);  // the clock minus the initial 0
  EXPECT_NEAR(*design[1].value, 5.0, 1e-5);
  EXPECT_NEAR(AnalyticsEventsHelper::LastTutorialStepEndTime(), 8.f, 1e-5f);
}

TEST_F(AnalyticsEventsHelperTest, WithoutTheSocialServiceTheDesignEventStillGoesAndAnErrorIsLogged) {
  sink.socialInitialized = false;
  LogCapture log;
  AnalyticsEventsHelper::LogTutorialStep(1);
  AnalyticsEventsHelper::LogTutorialStep(2);
  ASSERT_EQ(sink.events().size(), 2u);
  EXPECT_EQ(sink.Of(AnalyticsKind::Social).size(), 0u);
  // The error is logged once for each report, not just the first time.
  EXPECT_EQ(log.Count("SocialAppEvents isn't initialized."), 2);
}

// The empty name leaves two colons side by side, so the second of the four parts has no letters
// and falls below the minimum of one.
TEST_F(AnalyticsEventsHelperTest, AnEmptyRewardedNameIsRejectedByTheDesignRule) {
  LogCapture log;
  AnalyticsEventsHelper::LogRewardedSuggseted("", "L1");
  EXPECT_TRUE(sink.Of(AnalyticsKind::Design).empty());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Design event \"Rewarded::Suggested:L1\" dropped: not 1 to 5 parts of 1 to 64 letters, "
                                                     "digits, spaces or -_.()!? separated by ':'"));
  // The social event does not follow that rule and still goes.
  ASSERT_EQ(sink.Of(AnalyticsKind::Social).size(), 1u);
}

TEST_F(AnalyticsEventsHelperTest, ASinkErrorIsLoggedAndNeverReachesTheCaller) {
  sink.failing = true;
  LogCapture log;
  EXPECT_NO_THROW(AnalyticsEventsHelper::LogLevelStart(1));
  EXPECT_NO_THROW(AnalyticsEventsHelper::LogTutorialStep(1));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Exception: recording analytics sink: failing on purpose"));
  // The failing design send ends the report: no social event follows it.
  EXPECT_EQ(sink.Of(AnalyticsKind::Social).size(), 0u);
}

// A sink throwing something that is no std::exception is stopped at the report too.
struct ThrowingAnythingSink final : IAnalyticsSink {
  // An int slips past a handler for std::exception, so only a catch-all in the report can stop it.
  void Send(const AnalyticsEvent&) override { throw 42; }
  bool SocialInitialized() const override { return true; }
};

TEST(AnalyticsEventsHelperOddSinkTest, AnythingASinkThrowsIsLoggedAndNeverReachesTheCaller) {
  ThrowingAnythingSink sink;
  ScopedAnalyticsSink installed(sink);
  LogCapture log;
  EXPECT_NO_THROW(AnalyticsEventsHelper::LogLevelStart(1));
  EXPECT_NO_THROW(AnalyticsEventsHelper::LogRewardedTriggered("Chest", "Level_1"));
  // One line for each call: the rewarded report ends at its first throwing send, so it does not
  // log a second time for the social event.
  EXPECT_EQ(log.Count("Exception: unknown error in an analytics report"), 2);
}

// Holds only if no earlier test left a ticker alive, hence the assertion before the clock is read.
TEST(AnalyticsEventsHelperClockTest, WithoutATickerTheClockIsZero) {
  ASSERT_EQ(Ticker::Instance(), nullptr);
  EXPECT_EQ(AnalyticsEventsHelper::Clock(), 0.f);
}

}  // namespace
}  // namespace shelter::game
