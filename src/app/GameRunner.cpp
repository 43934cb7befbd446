#include "app/GameRunner.h"

#include "app/AppPaths.h"
#include "app/InputScript.h"
#include "app/Registration.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/di/Context.h"
#include "engine/input/InputState.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/FileStore.h"
#include "engine/platform/JsonLinesAnalyticsSink.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/TextResources.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/StateDump.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameStartup.h"
#include "game/services/HapticFeedbackService.h"

#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <sstream>

namespace shelter::app {
namespace {

// A run that ends early; carries the exit status and the reason.
struct RunStop {
  int exitCode;
  std::string reason;
};

std::string ReadText(const std::string& path, std::string_view what) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw RunStop{kExitBadInput, fmt::format("{}: cannot read the {}", path, what)};
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  out.flush();
  if (!out) throw RunStop{kExitFailure, fmt::format("{}: cannot write the state dump", path)};
}

class LogFileGuard {
 public:
  explicit LogFileGuard(const std::string& path) : active_(!path.empty()) {
    if (active_ && !Log::SetFile(path)) throw RunStop{kExitBadInput, fmt::format("--log {}: cannot write the log", path)};
  }
  ~LogFileGuard() {
    if (active_) Log::SetFile("");
  }
  LogFileGuard(const LogFileGuard&) = delete;
  LogFileGuard& operator=(const LogFileGuard&) = delete;

 private:
  bool active_;
};

std::optional<InputScript> LoadScript(const RunOptions& o) {
  if (o.inputPath.empty() && !o.inputText) return std::nullopt;
  const std::string name = o.inputPath.empty() ? "<input>" : o.inputPath;
  const std::string text = o.inputPath.empty() ? *o.inputText : ReadText(o.inputPath, "input file");
  try {
    return InputScript::Parse(text, name);
  } catch (const ScriptError& e) {
    throw RunStop{kExitBadInput, e.what()};
  }
}

std::string PrepareDataDir(const RunOptions& o) {
  const std::string dir = o.dataDir.empty() ? DefaultDataDir() : o.dataDir;
  if (dir.empty()) throw RunStop{kExitFailure, "shelter: this platform has no per-user data folder; pass --data-dir"};
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec || !std::filesystem::is_directory(dir, ec))
    throw RunStop{kExitBadInput, fmt::format("--data-dir {}: cannot use it as the data folder", dir)};
  return dir;
}

// One game per data folder: taken before anything in it is read or written, held until the
// run ends. Temporary files found then were left by a run that was killed mid-write.
std::unique_ptr<DataFolderLock> LockDataDir(const std::string& dir, RunResult& result) {
  std::unique_ptr<DataFolderLock> lock;
  try {
    lock = std::make_unique<DataFolderLock>(dir);
  } catch (const DataFolderBusy& e) {
    result.dataFolderBusy = true;
    throw RunStop{kExitBadInput, fmt::format("shelter: {}; only one game can run on a data folder at a time", e.what())};
  } catch (const FileError& e) {
    throw RunStop{kExitBadInput, fmt::format("--data-dir {}: cannot use it as the data folder: {}", dir, e.what())};
  }
  if (!lock->locked()) {
    Log::Warningf("Can't lock the data folder {} ({}); another game on it would not be noticed", dir,
                  lock->unsupported());
    return lock;
  }
  for (const std::string& name : FileStore::RemoveStrayTemporaries(dir))
    Log::Infof("Removed {}, a temporary file left by an earlier run", FileStore::JoinPath(dir, name));
  return lock;
}

// Feeds the script into the game between frames.
class ScriptPlayer {
 public:
  ScriptPlayer(const InputScript* script, std::string name, const StateDump& dump, RunResult& result)
      : script_(script), name_(std::move(name)), dump_(dump), result_(result) {
    if (script_) cursor_.emplace(*script_);
  }

  // Applies the events due before the frame that will end at `nextTime` / `nextFrame`;
  // false when the script asks to quit.
  bool BeforeFrame(Scene& scene, double nextTime, std::uint64_t nextFrame) {
    InputState& input = scene.System<InputState>();
    if (release_) {
      input.SetPointer(false, *release_);
      release_.reset();
    }
    if (!cursor_) return true;
    cursor_->TakeDue(nextTime, nextFrame, due_);
    const auto& events = script_->events();
    for (const std::uint32_t i : due_)
      if (!Apply(scene, input, events[i])) return false;
    return true;
  }

 private:
  bool Apply(Scene& scene, InputState& input, const ScriptEvent& e) {
    Application& app = scene.app();
    switch (e.kind) {
      case ScriptEvent::Kind::Key: input.SetKey(e.key, e.down); break;
      case ScriptEvent::Kind::PointerDown: input.SetPointer(true, e.point); break;
      case ScriptEvent::Kind::PointerMove: input.MovePointer(e.point); break;
      case ScriptEvent::Kind::PointerUp: input.SetPointer(false, e.point); break;
      case ScriptEvent::Kind::Click: Click(scene, input, e); break;
      case ScriptEvent::Kind::FocusLost: app.NotifyFocus(false); break;
      case ScriptEvent::Kind::FocusGained: app.NotifyFocus(true); break;
      case ScriptEvent::Kind::Quit: return false;
      case ScriptEvent::Kind::Dump: {
        std::string text = dump_.Text(scene);
        WriteText(e.text, text);
        result_.scriptDumps.emplace_back(e.text, std::move(text));
        break;
      }
    }
    return true;
  }

  // A tap on the centre of a UI element: pressed now, released before the next frame.
  void Click(Scene& scene, InputState& input, const ScriptEvent& e) {
    GameObject* target = scene.Find(e.text);
    if (!target) throw RunStop{kExitBadInput, fmt::format("{}:{}: click: no object at \"{}\"", name_, e.line, e.text)};
    const auto* rect = target->GetComponent<RectTransform>();
    if (!rect)
      throw RunStop{kExitBadInput, fmt::format("{}:{}: click: \"{}\" is not a UI element", name_, e.line, e.text)};
    const glm::vec2 centre = rect->ScreenCenter();
    input.SetPointer(true, centre);
    release_ = centre;
  }

  const InputScript* script_;
  std::string name_;
  const StateDump& dump_;
  RunResult& result_;
  std::optional<ScriptCursor> cursor_;
  std::vector<std::uint32_t> due_;
  std::optional<glm::vec2> release_;
};

std::unique_ptr<FrontEnd> ChooseFrontEnd(const RunOptions& o, const FrontEndFactory& desktop) {
  if (!o.headless) {
    std::string why = "this build has no desktop front end";
    if (desktop)
      if (auto front = desktop(o, why)) return front;
    std::fprintf(stderr, "shelter: %s; running headless\n", why.c_str());
  }
  return std::make_unique<HeadlessFrontEnd>(static_cast<float>(o.dt));
}

bool LimitReached(const RunOptions& o, const Scene& scene) {
  if (o.frames && scene.time().frameCount() >= *o.frames) return true;
  if (o.seconds && scene.time().timeAsDouble() + 1e-9 >= *o.seconds) return true;
  return scene.app().quitRequested();
}

// Installs the run's preference store and puts the in-memory one back afterwards.
struct PreferencesGuard {
  explicit PreferencesGuard(Preferences& p) { Preferences::SetCurrent(&p); }
  ~PreferencesGuard() { Preferences::SetCurrent(nullptr); }
  PreferencesGuard(const PreferencesGuard&) = delete;
  PreferencesGuard& operator=(const PreferencesGuard&) = delete;
};

void Run(const RunOptions& o, const FrontEndFactory& desktop, RunResult& result) {
  const LogFileGuard logFile(o.logPath);
  const std::optional<InputScript> script = LoadScript(o);
  const std::string dataDir = PrepareDataDir(o);
  const std::unique_ptr<DataFolderLock> dataLock = LockDataDir(dataDir, result);
  // Analytics events of the run are appended to the data folder's file; the sink outlives
  // the scene, whose last components may still report.
  JsonLinesAnalyticsSink analytics(dataDir);
  const ScopedAnalyticsSink analyticsInstalled(analytics);
  const std::string scenePath = o.scenePath.empty() ? DefaultScenePath() : o.scenePath;
  std::unique_ptr<FrontEnd> front = ChooseFrontEnd(o, desktop);
  const bool headless = dynamic_cast<HeadlessFrontEnd*>(front.get()) != nullptr;
  const StateDump& dump = SharedStateDump();

  Application app;
  app.screenSize = glm::vec2(o.screen);
  if (o.safeArea) app.safeArea = *o.safeArea;
  app.persistentDataPath = dataDir;
  std::unique_ptr<SceneFile> file;  // its templates outlive every object of the scene
  Scene scene(app);
  const std::uint32_t seed = o.seed.value_or(headless ? 1u : std::random_device{}());
  scene.random().Seed(seed);
  Random::Global().Seed(seed);
  InputState& input = scene.System<InputState>();

  // The player's preferences live in the data folder for the whole run.
  Preferences preferences(dataDir);
  const PreferencesGuard installed(preferences);
  // The game's text resources (the balance table) are the bundled ones.
  const std::string assets = AssetsDir();
  TextResources resources(assets.empty() ? std::string() : FileStore::JoinPath(assets, "resources"));
  const ScopedTextResources installedResources(resources);

  game::OnProcessStart(scene);
  try {
    file = SceneFile::Load(SharedRegistry(), scenePath);
    StartMainScene(scene, [&] { file->Build(scene); });
    // Haptics initialise once the first scene has loaded.
    game::HapticFeedbackService::Initialize();
  } catch (const SceneLoadError& e) {
    throw RunStop{kExitBadInput, e.what()};
  } catch (const InjectionError& e) {
    throw RunStop{kExitBadInput, fmt::format("{}: the scene cannot start: {}", scenePath, e.what())};
  }

  ScriptPlayer player(script ? &*script : nullptr, o.inputPath.empty() ? "<input>" : o.inputPath, dump, result);
  while (!LimitReached(o, scene)) {
    float dt = static_cast<float>(o.dt);
    if (!front->BeginFrame(app, input, dt)) break;
    const double nextTime = scene.time().timeAsDouble() + static_cast<double>(dt * scene.time().timeScale());
    if (!player.BeforeFrame(scene, nextTime, scene.time().frameCount() + 1)) break;
    scene.Frame(dt);
    front->EndFrame(scene);
  }
  result.frames = scene.time().frameCount();

  app.NotifyQuit();
  front->Finish(scene);
  result.finalDump = dump.Text(scene);
  if (!o.dumpStatePath.empty()) WriteText(o.dumpStatePath, result.finalDump);
  scene.UnloadMain();
}

}  // namespace

RunResult RunGame(const RunOptions& options, const FrontEndFactory& desktop) {
  RunResult result;
  try {
    Run(options, desktop, result);
  } catch (const RunStop& stop) {
    result.exitCode = stop.exitCode;
    result.error = stop.reason;
  } catch (const std::exception& e) {
    result.exitCode = kExitFailure;
    result.error = std::string("shelter: ") + e.what();
  }
  return result;
}

}  // namespace shelter::app
