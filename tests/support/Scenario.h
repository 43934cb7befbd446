#pragma once
// Runs a scene headless in this process, as `shelter --headless` would, and hands back
// what a scenario test asserts on: the state dump, the save file and the log.
//
//   Scenario s;
//   s.scene = ScenarioScene("shelter.json");        // or any path
//   s.script = "0.5 key right down\n1.5 key right up\n";
//   s.seconds = 3;
//   const ScenarioResult r = s.Run();
//   ASSERT_EQ(r.exitCode, 0) << r.error;
//   EXPECT_EQ(r.dump["frame"], 180);
//   EXPECT_TRUE(r.HasLog("Auto save"));
//
// To hear the run, give it a recording device:
//   audio::RecordingAudioDevice sound;
//   s.audio = &sound;
//   s.Run();
//   EXPECT_EQ(sound.StartCount("purchase"), 1u);
#include "engine/core/Log.h"

#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace shelter::audio {
class IAudioDevice;
}

namespace shelter::test {

struct ScenarioResult {
  int exitCode = 0;
  std::string error;
  // The state at the end of the run (null when the run did not get that far).
  nlohmann::ordered_json dump;
  // States written by the script's `dump` lines, by file name as the script wrote it.
  std::map<std::string, nlohmann::ordered_json> scriptDumps;
  // The save file after the run; empty when none was written.
  std::string save;
  std::vector<LogLine> log;
  std::string dataDir;
  std::uint64_t frames = 0;

  bool HasLog(std::string_view text) const;
  int LogCount(std::string_view text) const;
  // Every file of the data folder, by name, for comparing two runs.
  std::map<std::string, std::string> DataFiles() const;
};

struct Scenario {
  std::string scene;   // path; empty: the bundled shelter
  std::string script;  // input script text
  std::optional<std::uint64_t> frames;
  std::optional<double> seconds;
  double dt = 1.0 / 60.0;
  std::uint32_t seed = 1;
  int screenWidth = 1280;
  int screenHeight = 720;
  // As --safe-area gives it: x, y, width, height in pixels from the bottom left.
  std::optional<glm::vec4> safeArea;
  // Files put into the data folder before the run (e.g. a save file).
  std::map<std::string, std::string> dataFiles;
  // A data folder to use as it is; empty: a fresh folder of its own per run.
  std::string dataDir;
  // A fresh folder for the bundled scene starts with a save that says the first-run
  // tutorial was shown (added to a save.txt of dataFiles), so scripts drive the hero from
  // the first frame; false plays the tutorial as a new player meets it. No effect with a
  // dataDir, which holds what earlier runs left.
  bool tutorialShown = true;
  // --start-level: the run makes its own save (no tutorialShown save is written).
  std::optional<int> startLevel;
  // A device that hears the run's sound, pumped by the game's clock (an
  // audio::RecordingAudioDevice lists which clips started and when); kept by the test.
  audio::IAudioDevice* audio = nullptr;
  // Writes the run's sound as a WAV file, as --record-audio does.
  std::string recordAudio;

  // Runs with `frames` (or `seconds`); with neither, 60 frames.
  ScenarioResult Run() const;
};

// A scene file under tests/data/scenes/, or "shelter.json" for the bundled one.
std::string ScenarioScene(const std::string& name);
// A save for the bundled scene that holds only the record saying the first-run tutorial
// was shown.
std::string TutorialShownSave();
// A fresh empty folder under the system's temporary folder.
std::string FreshFolder(const std::string& tag);

}  // namespace shelter::test
