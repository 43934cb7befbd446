/*
 * Turns game events (levels, tutorial steps, rewarded offers) into AnalyticsEvent values stamped
 * with the scene clock and passes them to Analytics::Send. Each Log method does its work inside
 * Report, which keeps exceptions from the caller. Level reports send one event; tutorial and
 * rewarded reports send a design event and then a social one, so a throw in the first drops the
 * second. The only state kept between calls is the time the last tutorial step ended.
 */
#include "game/services/AnalyticsEventsHelper.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Analytics.h"
#include "game/core/Ticker.h"

#include <fmt/format.h>

#include <exception>
#include <string>
#include <utility>

namespace shelter::game {
namespace {

// Runs one report; whatever it throws is logged and swallowed: a failing report (a sink
// throwing anything at all) never reaches play.
template <class F>
void Report(F&& report) {
  try {
    report();
  } catch (const std::exception& e) {
    Log::Exception(e);
  } catch (...) {
    Log::Error("Exception: unknown error in an analytics report");
  }
}

void SendProgression(ProgressionStatus status, int level) {
  AnalyticsEvent event;
  event.time = AnalyticsEventsHelper::Clock();
  event.kind = AnalyticsKind::Progression;
  event.name = fmt::format("Level {}", level);
  event.status = status;
  // Progression events carry an explicit zero, unlike the rewarded reports, whose value is left
  // empty.
  event.value = 0;
  Analytics::Send(event);
}

void SendDesign(std::string name, std::optional<double> value) {
  AnalyticsEvent event;
  event.time = AnalyticsEventsHelper::Clock();
  event.kind = AnalyticsKind::Design;
  event.name = std::move(name);
  event.value = value;
  Analytics::Send(event);
}

void SendSocial(std::string_view name, AnalyticsParameter parameter) {
  // An uninitialized social service is logged, not thrown, and the design event sent before this
  // call is unaffected.
  if (!Analytics::Sink().SocialInitialized()) {
    Log::Errorf("{}{}", Analytics::kSocialServiceName, AnalyticsEventsHelper::kNotInitialized);
    return;
  }
  AnalyticsEvent event;
  event.time = AnalyticsEventsHelper::Clock();
  event.kind = AnalyticsKind::Social;
  event.name = std::string(name);
  event.parameters.push_back(std::move(parameter));
  Analytics::Send(event);
}

}  // namespace

// Starts at zero, so the first completed step is measured from the start of the clock.
float AnalyticsEventsHelper::lastTutorialStepEndTime = 0.f;

float AnalyticsEventsHelper::Clock() {
  const Ticker* ticker = Ticker::Instance();
  // Without a ticker there is no scene to ask, and events are stamped 0.
  return ticker ? ticker->scene().time().time() : 0.f;
}

void AnalyticsEventsHelper::LogLevelStart(int level) {
  Report([&] { SendProgression(ProgressionStatus::Start, level); });
}

void AnalyticsEventsHelper::LogLevelFinished(int level) {
  Report([&] { SendProgression(ProgressionStatus::Complete, level); });
}

void AnalyticsEventsHelper::LogLevelDuration(int levelIndex, float levelDuration) {
  Report([&] { SendDesign(fmt::format("Levels:Duration:{}", levelIndex), levelDuration); });
}

void AnalyticsEventsHelper::LogTutorialStep(int tutorialStep) {
  Report([&] {
    SendDesign(fmt::format("Tutorial:{}:Started", tutorialStep), Clock());
    SendSocial("TutorialStepStarted", {"TutorialStep", std::int64_t{tutorialStep}});
  });
}

void AnalyticsEventsHelper::LogTutorialStepComplete(int tutorialStep) {
  Report([&] {
    // The duration runs from the previous step's completion, not from this step's start:
    // completions at 12 and 30 seconds report 12 and 18. If sending throws, the end time stays as
    // it was and the next duration covers both steps.
    SendDesign(fmt::format("Tutorial:{}:Completed", tutorialStep), Clock() - lastTutorialStepEndTime);
    // The clock is read again once the event is out, as the step's end.
    lastTutorialStepEndTime = Clock();
    // Sent after the end time is stored, so a failure here cannot disturb the next step's
    // duration.
    SendSocial("TutorialStepCompleted", {"TutorialStep", std::int64_t{tutorialStep}});
  });
}

void AnalyticsEventsHelper::LogRewardedSuggseted(std::string_view rewardableName, std::string_view levelId) {
  Report([&] {
    // The name "Chest" and level "4" give "Rewarded:Chest:Suggested:4"; the social event carries
    // the name without the level.
    SendDesign(fmt::format("Rewarded:{}:Suggested:{}", rewardableName, levelId), std::nullopt);
    SendSocial("RewardedSuggested", {"RewardedName", std::string(rewardableName)});
  });
}

void AnalyticsEventsHelper::LogRewardedTriggered(std::string_view rewardableName, std::string_view levelId) {
  Report([&] {
    SendDesign(fmt::format("Rewarded:{}:Triggered:{}", rewardableName, levelId), std::nullopt);
    SendSocial("RewardedTriggered", {"RewardedName", std::string(rewardableName)});
  });
}

}  // namespace shelter::game
