#include "app/GameRunner.h"

#include "app/AppPaths.h"
#include "app/FrameTask.h"
#include "app/InputScript.h"
#include "app/LockstepControl.h"
#include "app/PreferencesFolder.h"
#include "app/QuitSignals.h"
#include "app/SessionRecorder.h"
#include "app/StartLevelSave.h"
#include "app/autoplay/Autoplay.h"
#include "app/Registration.h"
#include "app/Version.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/WavFileDevice.h"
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
#include "game/persistence/SaveHolder.h"
#include "game/root/GameStartup.h"
#include "game/services/HapticFeedbackService.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace shelter::app {
namespace {

// A run that ends early; carries the exit status and the reason.
struct RunStop {
  int exitCode;
  std::string reason;
};

std::string ReadText(const std::string& path, std::string_view what) {
  try {
    return FileStore::ReadText(path);
  } catch (const FileError&) {
    throw RunStop{kExitBadInput, fmt::format("{}: cannot read the {}", path, what)};
  }
}

void WriteText(const std::string& path, const std::string& text, std::string_view what = "state dump") {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  out.flush();
  if (!out) throw RunStop{kExitFailure, fmt::format("{}: cannot write the {}", path, what)};
}

// A file the run writes only at its end is tried at its start, so a wrong path costs
// seconds, not the session. A file made for the test is taken away again.
void RequireWritable(const std::string& path, std::string_view option) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec))
    throw RunStop{kExitBadInput, fmt::format("{} {}: is a folder, not a file to write", option, path)};
  const bool existed = std::filesystem::exists(path, ec);
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0)
    throw RunStop{kExitBadInput, fmt::format("{} {}: cannot write the file: {}", option, path, std::strerror(errno))};
  ::close(fd);
  if (!existed) ::unlink(path.c_str());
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
  // A folder opens like a file and reads as empty: it would run with no input at all.
  if (std::error_code ec; !o.inputPath.empty() && std::filesystem::is_directory(o.inputPath, ec))
    throw RunStop{kExitBadInput, fmt::format("--input {}: is a folder, not an input script", o.inputPath)};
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
  try {
    FileStore::CreateFolders(dir);
  } catch (const FileError& e) {
    throw RunStop{kExitBadInput, fmt::format("--data-dir {}: cannot use it as the data folder: {}", dir, e.what())};
  }
  if (!std::filesystem::is_directory(dir, ec))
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
    if (script_)
      for (const ScriptEvent& e : script_->events())
        if (e.kind == ScriptEvent::Kind::FrameTime) frameTimes_.emplace_back(e.frame, static_cast<float>(e.seconds));
    std::stable_sort(frameTimes_.begin(), frameTimes_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
  }

  // The time step of frame `frame`: the script's last `dt` line at or before it, else `dt`.
  float FrameTime(std::uint64_t frame, float dt) {
    while (nextFrameTime_ < frameTimes_.size() && frameTimes_[nextFrameTime_].first <= frame)
      frameDt_ = frameTimes_[nextFrameTime_++].second;
    return frameDt_.value_or(dt);
  }

  // An event to apply before the next frame, after the script's (lockstep control,
  // autoplay).
  void Push(ScriptEvent e) { pending_.push_back(std::move(e)); }

  // Applies the events due before the frame that will end at `nextTime` / `nextFrame`;
  // false when the script asks to quit.
  bool BeforeFrame(Scene& scene, double nextTime, std::uint64_t nextFrame) {
    InputState& input = scene.System<InputState>();
    if (release_) {
      input.SetPointer(false, *release_);
      release_.reset();
    }
    if (!ApplyPending(scene, input)) return false;
    if (!cursor_) return true;
    cursor_->TakeDue(nextTime, nextFrame, due_);
    const auto& events = script_->events();
    for (const std::uint32_t i : due_)
      if (!Apply(scene, input, events[i])) return false;
    return true;
  }

  // A player can only tap what is on screen, so where siblings share a name (world controls
  // of one template, one per owner, the others parked inactive) the path names the active one.
  static GameObject* FindShown(Scene& scene, std::string_view path) {
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    GameObject* first = scene.Find(path);
    if (!first || first->activeInHierarchy()) return first;
    GameObject* found = nullptr;
    std::string_view rest = path;
    const auto split = [&rest]() {
      const auto slash = rest.find('/');
      const std::string_view head = rest.substr(0, slash);
      rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
      return head;
    };
    std::string_view head = split();
    for (std::size_t i = 0; i < scene.rootCount() && !found; ++i)
      if (scene.root(i).name() == head && scene.root(i).activeInHierarchy()) found = &scene.root(i);
    while (found && !rest.empty()) {
      head = split();
      GameObject* next = nullptr;
      for (std::size_t i = 0; i < found->childCount() && !next; ++i)
        if (found->child(i).name() == head && found->child(i).activeInHierarchy()) next = &found->child(i);
      found = next;
    }
    return found ? found : first;
  }

  // Throws RunStop when `path` names no UI element.
  static const RectTransform& ClickTarget(Scene& scene, const std::string& name, int line, const std::string& path) {
    GameObject* target = FindShown(scene, path);
    if (!target) throw RunStop{kExitBadInput, fmt::format("{}:{}: click: no object at \"{}\"", name, line, path)};
    const auto* rect = target->GetComponent<RectTransform>();
    if (!rect) throw RunStop{kExitBadInput, fmt::format("{}:{}: click: \"{}\" is not a UI element", name, line, path)};
    return *rect;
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
      case ScriptEvent::Kind::Screen: app.screenSize = e.point; break;
      case ScriptEvent::Kind::MouseAxis: input.AddMouseAxis(e.point); break;
      case ScriptEvent::Kind::Touches: input.SetTouchCount(static_cast<int>(e.count)); break;
      case ScriptEvent::Kind::FrameTime:  // read ahead of the frame (FrameTime)
      case ScriptEvent::Kind::Seed: break;  // read before the scene starts
    }
    return true;
  }

  bool ApplyPending(Scene& scene, InputState& input) {
    if (pending_.empty()) return true;
    std::vector<ScriptEvent> events;
    events.swap(pending_);
    for (const ScriptEvent& e : events) {
      if (e.kind == ScriptEvent::Kind::FrameTime) {
        frameDt_ = static_cast<float>(e.seconds);
        continue;
      }
      if (!Apply(scene, input, e)) return false;
    }
    return true;
  }

  // A tap on the centre of a UI element: pressed now, released before the next frame.
  void Click(Scene& scene, InputState& input, const ScriptEvent& e) {
    const glm::vec2 centre = ClickTarget(scene, name_, e.line, e.text).ScreenCenter();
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
  std::vector<std::pair<std::uint64_t, float>> frameTimes_;
  std::size_t nextFrameTime_ = 0;
  std::optional<float> frameDt_;
  std::vector<ScriptEvent> pending_;
};

// --start-level: the save is made before the scene starts, so the game loads it as any
// other. A save already there is a player's progress and is never written over.
void WriteStartLevelSave(const SceneFile& file, const std::string& dataDir, int level) {
  const std::string path = FileStore::JoinPath(dataDir, "save.txt");
  if (std::error_code ec; std::filesystem::exists(path, ec))
    throw RunStop{kExitBadInput, fmt::format("--start-level: {} holds a save already, left as it is; start in a fresh "
                                             "--data-dir", path)};
  const StartLevelSave save = BuildStartLevelSave(file, level);
  if (!save.error.empty()) throw RunStop{kExitBadInput, save.error};
  try {
    FileStore::ReplaceText(path, save.text);
  } catch (const FileError& e) {
    throw RunStop{kExitFailure, fmt::format("--start-level: {}", e.what())};
  }
  Log::Infof("Starting at level {}: the levels before it complete, tools at level {}, {} to spend", level,
             save.toolLevel + 1, save.money);
}

std::unique_ptr<FrontEnd> ChooseFrontEnd(const RunOptions& o, const FrontEndFactory& desktop) {
  if (!o.headless) {
    std::string why = "this build has no desktop front end";
    if (desktop)
      if (auto front = desktop(o, why)) return front;
    std::fprintf(stderr, "shelter: %s; running headless\n", why.c_str());
  }
  return std::make_unique<HeadlessFrontEnd>(static_cast<float>(o.dt));
}

// The run's own clock is the unscaled one: it goes on while the game is paused (the
// settings panel open), so a script can close the panel again and --seconds still ends
// the run. Unpaused at the normal scale it is the game clock, to the bit.
bool LimitReached(const RunOptions& o, const Scene& scene) {
  if (o.frames && scene.time().frameCount() >= *o.frames) return true;
  if (o.seconds && scene.time().unscaledTimeAsDouble() + 1e-9 >= *o.seconds) return true;
  return scene.app().quitRequested();
}

// Installs the run's preference store and puts the in-memory one back afterwards.
struct PreferencesGuard {
  explicit PreferencesGuard(Preferences& p) { Preferences::SetCurrent(&p); }
  ~PreferencesGuard() { Preferences::SetCurrent(nullptr); }
  PreferencesGuard(const PreferencesGuard&) = delete;
  PreferencesGuard& operator=(const PreferencesGuard&) = delete;
};

// The report and the verdict: 0 when every level is complete, 1 when stuck or cut short.
void FinishAutoplay(const Autoplay& autoplay, const RunOptions& o, double time, RunResult& result) {
  std::fputs(autoplay.report().Table().c_str(), stdout);
  if (!o.reportDir.empty()) {
    std::string error;
    if (!autoplay.report().Write(o.reportDir, error)) throw RunStop{kExitFailure, error};
  }
  if (autoplay.finished()) return;
  result.exitCode = kExitFailure;
  result.error = autoplay.stuck() ? "shelter: autoplay is stuck: " + autoplay.reason()
                                  : fmt::format("shelter: autoplay did not finish; the run ended at {:.1f} s", time);
}

// A coroutine: it returns to its caller after every frame (SteppedRun), with everything
// below alive in its frame until the run ends.
FrameTask Run(const RunOptions& o, const FrontEndFactory& desktop, RunResult& result) {
  const LogFileGuard logFile(o.logPath);
  Log::Infof("Shelter {} starting, assets in {}", kVersion, AssetsDir());
  const std::optional<InputScript> script = LoadScript(o);
  if (!o.recordPath.empty()) RequireWritable(o.recordPath, "--record");
  const std::string dataDir = PrepareDataDir(o);
  const std::unique_ptr<DataFolderLock> dataLock = LockDataDir(dataDir, result);
  // Analytics events of the run are appended to the data folder's file; the sink outlives
  // the scene, whose last components may still report.
  JsonLinesAnalyticsSink analytics(dataDir, kVersion);
  const ScopedAnalyticsSink analyticsInstalled(analytics);
  const std::string scenePath = o.scenePath.empty() ? DefaultScenePath() : o.scenePath;
  std::unique_ptr<FrontEnd> front = ChooseFrontEnd(o, desktop);
  const bool headless = dynamic_cast<HeadlessFrontEnd*>(front.get()) != nullptr;
  const StateDump& dump = SharedStateDump();
  // Every device outlives the scene, whose mixer writes to them.
  std::unique_ptr<audio::WavFileDevice> audioFile;
  if (!o.recordAudioPath.empty()) {
    audioFile = std::make_unique<audio::WavFileDevice>(o.recordAudioPath);
    if (!audioFile->ok())
      throw RunStop{kExitBadInput, fmt::format("--record-audio {}: cannot write the file", o.recordAudioPath)};
  }
  audio::AudioDeviceList audioDevices;

  Application app;
  app.screenSize = glm::vec2(o.screen);
  if (o.safeArea) app.safeArea = *o.safeArea;
  if (o.uiScale) app.uiScale = *o.uiScale;
  app.persistentDataPath = dataDir;
  std::unique_ptr<SceneFile> file;  // its templates outlive every object of the scene
  Scene scene(app);
  // A recorded session names its seed and screen at frame 0; the options win.
  std::optional<std::uint32_t> scriptSeed;
  if (script)
    for (const ScriptEvent& e : script->events()) {
      if (e.kind == ScriptEvent::Kind::Seed) scriptSeed = static_cast<std::uint32_t>(e.count);
      if (e.kind == ScriptEvent::Kind::Screen && e.atFrame && e.frame == 0) app.screenSize = e.point;
    }
  const std::uint32_t seed = o.seed ? *o.seed : scriptSeed.value_or(headless ? 1u : std::random_device{}());
  scene.random().Seed(seed);
  Random::Global().Seed(seed);
  InputState& input = scene.System<InputState>();
  // The scene's sound goes to the front end's device, the recording and the caller's.
  audio::AudioSystem& audio = audio::AudioSystem::Of(scene);
  audio::IAudioDevice* speakers = front->StartAudio(audio);
  audio.SetPumpedByFrames(speakers == nullptr);
  audioDevices.Add(speakers);
  audioDevices.Add(audioFile.get());
  audioDevices.Add(o.audioDevice);
  audio.SetDevice(audioDevices.Single() ? audioDevices.Single() : audioDevices.empty() ? nullptr : &audioDevices);

  // The player's preferences live in their folder for the whole run; an older
  // version's file in the data folder moves there first.
  Preferences preferences = OpenPreferences(PreferencesDir(o, dataDir), dataDir);
  const PreferencesGuard installed(preferences);
  // The game's text resources (the balance table) are the bundled ones.
  const std::string assets = AssetsDir();
  TextResources resources(assets.empty() ? std::string() : FileStore::JoinPath(assets, "resources"));
  const ScopedTextResources installedResources(resources);

  game::OnProcessStart(scene);
  try {
    file = SceneFile::Load(SharedRegistry(), scenePath);
    if (o.startLevel) WriteStartLevelSave(*file, dataDir, *o.startLevel);
    StartMainScene(scene, [&] {
      file->Build(scene);
      file->ReleaseObjects();
    });
    // Haptics initialise once the first scene has loaded.
    game::HapticFeedbackService::Initialize();
  } catch (const SceneLoadError& e) {
    throw RunStop{kExitBadInput, e.what()};
  } catch (const InjectionError& e) {
    throw RunStop{kExitBadInput, fmt::format("{}: the scene cannot start: {}", scenePath, e.what())};
  }

  const std::string scriptName = o.inputPath.empty() ? "<input>" : o.inputPath;
  ScriptPlayer player(script ? &*script : nullptr, scriptName, dump, result);
  std::unique_ptr<SessionRecorder> recorder;
  if (!o.recordPath.empty()) recorder = std::make_unique<SessionRecorder>(app, input, seed);
  // Autoplay looks at the state ten times a game second.
  std::unique_ptr<Autoplay> autoplay;
  if (o.autoplay) autoplay = std::make_unique<Autoplay>(app.screenSize, o.autoplayNoUpgrades);
  const std::uint64_t decideEvery = std::max<std::uint64_t>(1, static_cast<std::uint64_t>(0.1 / o.dt + 0.5));
  std::vector<ScriptEvent> decided;
  bool signalTold = false;
  // One frame: the platform's input, the script's, then the game; false once the run ends.
  const auto frame = [&]() -> bool {
    if (LimitReached(o, scene)) return false;
    if (const int signal = QuitSignals::Received()) {
      if (!signalTold) Log::Infof("Received {}; quitting", QuitSignals::Name(signal));
      signalTold = true;
      return false;
    }
    const std::uint64_t next = scene.time().frameCount() + 1;
    if (recorder) recorder->StartFrame(next);
    float dt = static_cast<float>(o.dt);
    if (!front->BeginFrame(app, input, dt)) return false;
    dt = player.FrameTime(next, dt);
    if (autoplay && (next - 1) % decideEvery == 0 && scene.time().timeAsDouble() + 1e-6 >= autoplay->nextLook()) {
      decided.clear();
      autoplay->Decide(dump.Write(scene, Autoplay::Sections()), decided);
      for (ScriptEvent& e : decided) player.Push(std::move(e));
    }
    const double nextTime = scene.time().unscaledTimeAsDouble() + static_cast<double>(dt);
    if (!player.BeforeFrame(scene, nextTime, next)) return false;
    if (recorder) recorder->FrameReady(dt);
    scene.Frame(dt);
    front->EndFrame(scene);
    return true;
  };
  if (o.control) {
    ControlHooks hooks;
    hooks.frame = frame;
    hooks.frameCount = [&] { return scene.time().frameCount(); };
    hooks.time = [&] { return scene.time().timeAsDouble(); };
    hooks.dump = [&] { return dump.Write(scene).dump(-1, ' ', false, StateDump::Json::error_handler_t::replace); };
    hooks.check = [&](const ScriptEvent& e) -> std::string {
      if (e.kind != ScriptEvent::Kind::Click) return {};
      try {
        ScriptPlayer::ClickTarget(scene, "control", e.line, e.text);
      } catch (const RunStop& stop) {
        return stop.reason;
      }
      return {};
    };
    hooks.push = [&](ScriptEvent e) { player.Push(std::move(e)); };
    RunControl(std::cin, std::cout, hooks);
    // A signal that came while the run waited for a command ended the wait instead.
    if (const int signal = QuitSignals::Received(); signal && !signalTold)
      Log::Infof("Received {}; quitting", QuitSignals::Name(signal));
  } else if (autoplay) {
    // Headless on a terminal: a progress bar.
    const bool bar = headless && ::isatty(STDOUT_FILENO);
    auto lastBar = std::chrono::steady_clock::now();
    while (!autoplay->finished() && !autoplay->stuck() && frame()) {
      co_await NextFrame();
      if (!bar || std::chrono::steady_clock::now() - lastBar < std::chrono::milliseconds(200)) continue;
      lastBar = std::chrono::steady_clock::now();
      const int filled = static_cast<int>(autoplay->progress() * 40 + 0.5);
      std::printf("\r[%s%s] %3.0f%%  %.1f min of game time", std::string(filled, '#').c_str(),
                  std::string(40 - filled, ' ').c_str(), autoplay->progress() * 100, scene.time().timeAsDouble() / 60);
      std::fflush(stdout);
    }
    if (bar) std::printf("\n");
  } else {
    while (frame()) co_await NextFrame();
  }
  result.frames = scene.time().frameCount();
  if (recorder) {
    WriteText(o.recordPath, recorder->Finish(result.frames), "recorded session");
    recorder.reset();
  }

  app.NotifyQuit();
  front->Finish(scene);
  if (o.keepFinalDump || !o.dumpStatePath.empty()) {
    std::string text = dump.Text(scene);
    if (!o.dumpStatePath.empty()) WriteText(o.dumpStatePath, text);
    if (o.keepFinalDump) result.finalDump = std::move(text);
  }
  scene.UnloadMain();
  // Every save has been written or has failed by now (the teardown save waits for them).
  if (const game::SaveHolder::Outcome saves = game::SaveHolder::SavesSoFar(); saves.lastFailed && result.exitCode == kExitOk) {
    result.exitCode = kExitNotSaved;
    result.error = fmt::format("shelter: progress was not saved: {} of {} saves failed, the last one with: {}", saves.failed,
                               saves.failed + saves.written, saves.lastFailure);
  }
  if (audioFile && !audioFile->Close())
    throw RunStop{kExitFailure, fmt::format("--record-audio {}: cannot write the file", o.recordAudioPath)};
  if (autoplay) FinishAutoplay(*autoplay, o, scene.time().timeAsDouble(), result);
}

}  // namespace

SteppedRun::SteppedRun(RunOptions options, FrontEndFactory desktop)
    : options_(std::move(options)), desktop_(std::move(desktop)) {}

SteppedRun::~SteppedRun() = default;

bool SteppedRun::Step() {
  if (done_) return false;
  try {
    if (!task_) {
      // The exit status judges this run's saves only.
      game::SaveHolder::ResetSavesSoFar();
      task_ = std::make_unique<FrameTask>(Run(options_, desktop_, result_));
    }
    if (task_->Resume()) return true;
  } catch (const RunStop& stop) {
    result_.exitCode = stop.exitCode;
    result_.error = stop.reason;
  } catch (const std::exception& e) {
    result_.exitCode = kExitFailure;
    result_.error = std::string("shelter: ") + e.what();
  }
  // The scene and everything else of the run go now, as when RunGame returns.
  task_.reset();
  done_ = true;
  return false;
}

RunResult RunGame(const RunOptions& options, const FrontEndFactory& desktop) {
  SteppedRun run(options, desktop);
  while (run.Step()) {
  }
  return run.result();
}

}  // namespace shelter::app
