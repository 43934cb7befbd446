/*
 * Turns a Scenario into run options, plays it through app::RunGame in this process and collects
 * the outcome into a ScenarioResult. The data folder is filled before the run and its save.txt is
 * read back after it, so the folder carries state into the game and out again. For the bundled
 * scene in a fresh folder, the starting save is first patched with a record that the tutorial was
 * shown.
 */
#include "support/Scenario.h"

#include "app/GameRunner.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace shelter::test {
namespace fs = std::filesystem;
namespace {

// A file that cannot be opened reads as empty text, so a run that wrote no save gives an empty
// result.save.
std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Exceptions are off: malformed text gives a discarded value instead of throwing, while empty text
// gives null.
nlohmann::ordered_json ParseDump(const std::string& text) {
  if (text.empty()) return nullptr;
  return nlohmann::ordered_json::parse(text, nullptr, false);
}

}  // namespace

std::string ScenarioScene(const std::string& name) {
  if (name == "shelter.json") return std::string(SHELTER_SOURCE_DIR) + "/assets/scenes/shelter.json";
  return std::string(SHELTER_SOURCE_DIR) + "/tests/data/scenes/" + name;
}

// The process id keeps test processes running side by side apart, and the counter keeps calls
// within one process apart. Process ids get reused, so a leftover folder of the same name is
// removed first.
std::string FreshFolder(const std::string& tag) {
  static int counter = 0;
  const fs::path dir = fs::temp_directory_path() /
                       ("shelter-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir.string();
}

// The bundled scene's "Player" handler holds the tutorial's record.
constexpr const char* kTutorialHandler = "4b8e2f1c-7d3a-4e6b-9a51-0c2d8f6e3b71";

// `save` (empty: none) with a record saying the first-run tutorial was shown; a save that
// is no JSON object is the test's own business and stays as it is.
static std::string WithTutorialShown(const std::string& save) {
  using Json = nlohmann::ordered_json;
  Json root = save.empty() ? Json::parse(R"({"$type": "SaveHolder+SaveData, Shelter",
      "Data": {"$type": "SaveHolder+SaveData+HandlerMap, Shelter"}})")
                           : Json::parse(save, nullptr, false);
  // Text that failed to parse is a discarded value, not an object, so it leaves here unchanged
  // too.
  if (!root.is_object() || !root.contains("Data") || !root["Data"].is_object()) return save;
  // Indexing adds a null entry when the handler is missing; the next line turns that into an empty
  // record map.
  Json& handler = root["Data"][kTutorialHandler];
  if (!handler.is_object()) handler = Json{{"$type", "SaveHolder+SaveData+RecordMap, Shelter"}};
  if (handler.contains("Tutorial")) return save;
  handler["Tutorial"] = Json{{"$type", "TutorialController+TutorialState, Shelter"}, {"IsShowed", true}};
  return root.dump(2);
}

std::string TutorialShownSave() { return WithTutorialShown(std::string()); }

ScenarioResult Scenario::Run() const {
  ScenarioResult result;
  result.dataDir = dataDir.empty() ? FreshFolder("scenario") : dataDir;
  // Paths are compared as text, so another spelling of the bundled scene's path does not count as
  // bundled.
  const bool bundled = scene.empty() || scene == ScenarioScene("shelter.json");
  for (const auto& [name, text] : dataFiles) std::ofstream(fs::path(result.dataDir) / name, std::ios::binary) << text;
  // Must come after the dataFiles loop: it overwrites the save.txt written there with the patched
  // text.
  if (bundled && tutorialShown && dataDir.empty() && !startLevel) {
    const auto given = dataFiles.find("save.txt");
    std::ofstream(fs::path(result.dataDir) / "save.txt", std::ios::binary)
        << WithTutorialShown(given == dataFiles.end() ? std::string() : given->second);
  }

  app::RunOptions options;
  options.scenePath = scene.empty() ? ScenarioScene("shelter.json") : scene;
  options.dataDir = result.dataDir;
  options.headless = true;
  options.frames = frames;
  options.seconds = seconds;
  if (!frames && !seconds) options.frames = 60;
  options.dt = dt;
  options.screen = {screenWidth, screenHeight};
  options.safeArea = safeArea;
  options.inputText = script;
  options.seed = seed;
  options.startLevel = startLevel;
  options.audioDevice = audio;
  options.recordAudioPath = recordAudio;
  options.keepFinalDump = true;

  // Has to exist before RunGame starts, and Lines() is read while it is still alive.
  const LogCapture capture;
  const app::RunResult run = app::RunGame(options);
  result.exitCode = run.exitCode;
  result.error = run.error;
  result.frames = run.frames;
  result.dump = ParseDump(run.finalDump);
  for (const auto& [file, text] : run.scriptDumps) result.scriptDumps[file] = ParseDump(text);
  result.save = Slurp(fs::path(result.dataDir) / "save.txt");
  result.log = capture.Lines();
  return result;
}

bool ScenarioResult::HasLog(std::string_view text) const { return LogCount(text) > 0; }

// Counts lines equal to the whole text; a line that merely contains it does not count.
int ScenarioResult::LogCount(std::string_view text) const {
  int count = 0;
  for (const auto& line : log) count += line.text == text ? 1 : 0;
  return count;
}

// Names are relative to dataDir, so runs in different folders give comparable maps.
std::map<std::string, std::string> ScenarioResult::DataFiles() const {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(dataDir))
    if (entry.is_regular_file()) files[fs::relative(entry.path(), dataDir).string()] = Slurp(entry.path());
  return files;
}

}  // namespace shelter::test
