#pragma once
// What one run of the game is asked to do: the `shelter` command's options.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace shelter::audio {
class IAudioDevice;
}

namespace shelter::app {

struct RunOptions {
  std::string scenePath;  // empty: the bundled shelter
  std::string dataDir;    // empty: the per-user data folder
  // The preferences file's folder; empty: the data folder when dataDir is given (a run
  // that names its folder keeps everything there), else the per-user config folder.
  std::string configDir;
  bool headless = false;
  std::optional<std::uint64_t> frames;
  std::optional<double> seconds;
  double dt = 1.0 / 60.0;
  glm::ivec2 screen{1280, 720};
  bool screenGiven = false;  // --screen named it: the window opens at that size, remembered or not
  // x, y, width, height in pixels from the bottom left: a pretended safe area (a notch).
  std::optional<glm::vec4> safeArea;
  // Screen pixels per UI unit (a phone's device pixel ratio); none: 1, or the window's own.
  std::optional<float> uiScale;
  std::string inputPath;
  // Script text given in memory (scenario tests); used when inputPath is empty.
  std::optional<std::string> inputText;
  std::optional<std::uint32_t> seed;
  std::string dumpStatePath;
  // Keep the state at the end in RunResult::finalDump (tests). Building it costs a walk of
  // the whole world, so a run builds it only when this or dumpStatePath asks.
  bool keepFinalDump = false;
  std::string screenshotPath;
  std::string logPath;
  // Desktop: start with the debug view on (lines, spheres and boxes of the scene's gizmos);
  // F3 toggles it.
  bool debugDraw = false;
  // Lockstep control: commands on standard input, one JSON answer per line on standard
  // output; the game advances only on `step`.
  bool control = false;
  // Write what the session received (input, frame times) as an input script.
  std::string recordPath;
  // Play the game to its end as a player would; with reportDir, write the balance report.
  bool autoplay = false;
  // With --autoplay: never buy a tool upgrade (how much the upgrades are worth).
  bool autoplayNoUpgrades = false;
  std::string reportDir;
  // Developer: start in a fresh data folder from a save in which the levels before this
  // LevelIndex are complete and the hero stands at its entry.
  std::optional<int> startLevel;
  // Write the mixed sound of the run as a WAV file.
  std::string recordAudioPath;
  // A device that hears the run's sound as well (tests: a recording device); kept alive by
  // the caller.
  audio::IAudioDevice* audioDevice = nullptr;
};

// Exit statuses of the command.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitBadInput = 2;
// The run ended normally but its progress is not on the disk: its last save failed.
inline constexpr int kExitNotSaved = 3;

struct ParsedOptions {
  RunOptions options;
  // Set when the command ends here: --help (0, text on stdout) or a bad option (2,
  // message on stderr).
  std::optional<int> exitCode;
  std::string output;
  std::string error;
};

ParsedOptions ParseOptions(int argc, const char* const* argv);

// A command that ends while its options are read (--help, --version, a bad option): prints
// what it has to say (the text on stdout, the error on stderr) and gives its exit status;
// nullopt when the run goes on.
std::optional<int> EndedByOptions(const ParsedOptions& parsed);

// "shelter 1.2.3", what --version prints.
std::string VersionLine();

// A run that nobody may be watching: it ends by itself (--frames, --seconds, --screenshot
// at its end, --autoplay), a script or a program drives it (--input, --control), or it has
// no window. Such a run never waits for a player, e.g. on a message box.
bool Unattended(const RunOptions& options);

}  // namespace shelter::app
