#pragma once
// Every analytics event of the game, built and sent in one place. A static helper reached
// by name: the progression or design event goes first, then, for the operations that have
// one, the social app event. Nothing that goes wrong while reporting reaches the caller:
// errors are logged as exceptions, and a social service that is not initialised gets a
// logged error instead of its event, every time.
#include <string_view>

namespace shelter::game {

class AnalyticsEventsHelper {
 public:
  static constexpr std::string_view kNotInitialized = " isn't initialized.";

  AnalyticsEventsHelper() = delete;

  // Game-clock seconds of the last tutorial step reported complete; 0 for a new run.
  static float LastTutorialStepEndTime() { return lastTutorialStepEndTime; }
  static void LastTutorialStepEndTime(float value) { lastTutorialStepEndTime = value; }

  // Progression "Level N", status Start / Complete, score 0.
  static void LogLevelStart(int level);
  static void LogLevelFinished(int level);
  // Design "Levels:Duration:N" with the duration.
  static void LogLevelDuration(int levelIndex, float levelDuration);
  // Design "Tutorial:N:Started" with the clock; social "TutorialStepStarted".
  static void LogTutorialStep(int tutorialStep);
  // Design "Tutorial:N:Completed" with the time since the last completed step; social
  // "TutorialStepCompleted".
  static void LogTutorialStepComplete(int tutorialStep);
  // Design "Rewarded:NAME:Suggested:ID"; social "RewardedSuggested" with the name only.
  static void LogRewardedSuggseted(std::string_view rewardableName, std::string_view levelId);
  // Design "Rewarded:NAME:Triggered:ID"; social "RewardedTriggered" with the name only.
  static void LogRewardedTriggered(std::string_view rewardableName, std::string_view levelId);

  // Seconds of the game clock: the clock of the ticker's scene, 0 before there is one.
  static float Clock();

 private:
  static float lastTutorialStepEndTime;
};

}  // namespace shelter::game
