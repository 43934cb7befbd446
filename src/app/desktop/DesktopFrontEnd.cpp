/*
 * Ties the window, renderer, input, rumble and sound to the engine's frame loop. Init builds the
 * parts in order and stops at the first failure. Each frame, BeginFrame pumps events and measures
 * the time step, and EndFrame feeds the sound, draws and swaps. Finish runs after the last frame
 * and leaves the window placement and the screenshot behind.
 */
#include "app/desktop/DesktopFrontEnd.h"

#include "app/AppPaths.h"
#include "app/desktop/Screenshot.h"
#include "app/desktop/WindowPlacement.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/InputState.h"
#include "engine/platform/PlayerNotice.h"
#include "engine/platform/Preferences.h"
#include "engine/render/DebugDraw.h"
#include "engine/ui/EventSystem.h"
#include "game/persistence/SaveHolder.h"

#include <epoxy/gl.h>

#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

namespace shelter::app {
namespace {

// Gathers the texts the renderer's fonts are created for: those under the assets folder, those
// beside a scene given by path, and the not-saving notice, which is a constant in the code and so
// is added by itself.
std::vector<std::string> GameTexts(const RunOptions& options) {
  std::vector<std::string> texts;
  FontSet::ReadTexts(AssetsDir(), texts);
  if (!options.scenePath.empty())
    FontSet::ReadTexts(std::filesystem::path(options.scenePath).parent_path().string(), texts);
  texts.emplace_back(game::SaveHolder::kNotSavingNotice);
  return texts;
}

}  // namespace

void ShowStartupMessage(const std::string& text) {
  // The null parent lets the box appear before any window exists. A failure is only logged.
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "庇护所", text.c_str(), nullptr) != 0)
    Log::Infof("No message box: {}", SDL_GetError());
}

std::unique_ptr<FrontEnd> CreateDesktopFrontEnd(const RunOptions& options, std::string& error) {
  return DesktopFrontEnd::Create(options, error);
}

std::unique_ptr<DesktopFrontEnd> DesktopFrontEnd::Create(const RunOptions& options, std::string& error) {
  // The constructor is private, so std::make_unique cannot reach it. When Init fails, the
  // half-built object is destroyed here, so the destructor has to cope with members still null.
  std::unique_ptr<DesktopFrontEnd> front(new DesktopFrontEnd());
  if (!front->Init(options, error)) return nullptr;
  return front;
}

bool DesktopFrontEnd::Init(const RunOptions& options, std::string& error) {
  // Lets the click that focuses the window also reach the game as a click.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  GlWindowOptions windowOptions;
  windowOptions.size = options.screen;
  window_ = GlWindow::Open(windowOptions, error);
  if (!window_) return false;
  // Comes after the window, whose GL context the shaders and buffers need.
  renderer_ = FrameRenderer::Create(GameTexts(options), error);
  if (!renderer_) {
    error = "the renderer cannot start: " + error;
    return false;
  }
  controllers_ = std::make_unique<ControllerRumble>();
  rumble_ = std::make_unique<RumbleDevice>(*controllers_);
  // Haptics is handed a bare pointer while this object keeps ownership, so the destructor has to
  // withdraw it.
  Haptics::SetDevice(rumble_.get());
  InputFeeder::Hooks hooks;
  // Only notes the request; BeginFrame applies it once the events are pumped. The hooks hold bare
  // pointers, which stay good because input_ is declared after the controllers and the gamepad and
  // is therefore destroyed before them.
  hooks.toggleFullscreen = [this] { fullscreenToggled_ = true; };
  hooks.toggleDebugDraw = [this] { debugDraw_ = !debugDraw_; };
  hooks.controllerEvent = [c = controllers_.get()](const SDL_Event& e) { c->OnDeviceEvent(e); };
  gamepad_ = std::make_unique<GamepadInput>(true);
  hooks.gamepadEvent = [g = gamepad_.get()](const SDL_Event& e, InputState& in) { g->Handle(e, in); };
  input_ = std::make_unique<InputFeeder>(std::move(hooks));
  debugDraw_ = options.debugDraw;
  // An unattended run or one with an explicit screen size neither restores the player's window
  // placement nor overwrites it.
  rememberWindow_ = !Unattended(options) && !options.screenGiven;
  screenshotPath_ = options.screenshotPath;
  // The target exists exactly when a screenshot path was given; Finish relies on this and does not
  // check again.
  if (!screenshotPath_.empty()) target_.emplace();
  SDL_DisplayMode mode{};
  // The mode is read only after the query succeeds. A 144 Hz display leaves this false even with
  // vsync on.
  vsyncPaces_ = window_->vsync() && SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate == 60;
  Log::Infof("Desktop renderer: {}", window_->rendererName());
  return true;
}

DesktopFrontEnd::~DesktopFrontEnd() {
  // Clears the device only while it is still this one, so another installed since is left alone.
  // rumble_ is null when Init failed early.
  if (rumble_ && &Haptics::Device() == rumble_.get()) Haptics::SetDevice(nullptr);
}

bool DesktopFrontEnd::BeginFrame(Application& app, InputState& input, float& dt) {
  if (!sizeSynced_) {
    // The player's preferences are installed by now; the first frame is not drawn yet.
    if (rememberWindow_) WindowPlacement::Restore(window_->window(), Preferences::Current());
    // The window manager may not have granted the size asked for.
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window_->window(), &w, &h);
    // A zero size leaves the application's screen size as it was.
    if (w > 0 && h > 0) app.screenSize = glm::vec2(static_cast<float>(w), static_cast<float>(h));
    sizeSynced_ = true;
  }
  const bool open = input_->Pump(app, input);
  // F11 flips the same choice the settings panel makes; a switch the window manager
  // refuses is not asked for again every frame.
  if (fullscreenToggled_) app.fullscreen = !app.fullscreen;
  // Cleared every frame, so one key press flips the choice once.
  fullscreenToggled_ = false;
  if (app.fullscreen != window_->fullscreen()) {
    window_->SetFullscreen(app.fullscreen);
    app.fullscreen = window_->fullscreen();
  }
  const int target = app.targetFrameRate;
  // With vsync on a 60 Hz display, a target of 0 or 60 passes true; 30 or 120 passes false, since
  // the display's rate is not the one wanted.
  dt = clock_.Tick(target, vsyncPaces_ && (target <= 0 || target == 60));
  lastDt_ = dt;
  return open;
}

void DesktopFrontEnd::SyncDebugDraw(Scene& scene) const {
  DebugDraw& debug = scene.System<DebugDraw>();
  // The flag here decides: a differing state set on the scene's DebugDraw is overwritten at the
  // next draw.
  if (debug.enabled() != debugDraw_) debug.SetEnabled(debugDraw_);
  // Switched on since the frame ended: the sources have not drawn yet.
  if (debugDraw_) debug.CollectSources();
}

void DesktopFrontEnd::Draw(Scene& scene) {
  SyncDebugDraw(scene);
  const glm::ivec2 size = window_->drawableSize();
  // Drawing offscreen first keeps the last picture readable after the swap, when the window's back
  // buffer is undefined. The target follows the window's size on each draw.
  if (target_) {
    target_->Resize(size);
    target_->Bind();
  }
  const RenderStats stats = renderer_->Draw(scene, size, &joystick_);
  if (target_) target_->BlitToWindow();
  drawn_ = true;
  LogStats(scene, stats);
}

void DesktopFrontEnd::EndFrame(Scene& scene) {
  // Notice and joystick are updated ahead of Draw so that this frame already shows them.
  if (std::optional<std::string> notice = PlayerNotice::Take()) renderer_->ShowNotice(std::move(*notice));
  const InputState* input = scene.FindSystem<InputState>();
  if (input) joystick_.Update(*input, scene.FindSystem<EventSystem>());
  joystick_.SetPadHighlight(gamepad_ ? gamepad_->Highlighted(scene) : std::nullopt);
  // After the frame, so its sounds and the camera's pose are in the mix; before the swap,
  // which may wait for the display.
  if (speakers_ && audio_) speakers_->Feed(audio_->mixer(), lastDt_);
  Draw(scene);
  window_->Swap();
}

// Returns null when no device opens; audio_ then stays null and EndFrame skips the feed. The
// returned device belongs to speakers_, while the audio system is only borrowed and must outlive
// the frames that feed it.
audio::IAudioDevice* DesktopFrontEnd::StartAudio(audio::AudioSystem& audio) {
  std::string why;
  speakers_ = SdlAudio::Open(why);
  if (!speakers_) {
    Log::Infof("Playing no sound: {}", why);
    return nullptr;
  }
  Log::Infof("Sound through SDL's {} driver", speakers_->driverName());
  audio_ = &audio;
  return &speakers_->device();
}

void DesktopFrontEnd::LogStats(const Scene& scene, const RenderStats& stats) {
  // Clearing keeps the buffer's storage for the next frame. The text has no terminating null,
  // hence the explicit length below.
  line_.clear();
  fmt::format_to(std::back_inserter(line_), "Frame {}: {} draw calls, {} triangles", scene.time().frameCount(),
                 stats.drawCalls, stats.triangles);
  Log::Debug(std::string_view(line_.data(), line_.size()));
}

void DesktopFrontEnd::Finish(Scene& scene) {
  if (rememberWindow_) WindowPlacement::Save(window_->window(), Preferences::Current());
  if (screenshotPath_.empty()) return;
  // A run that ended before any frame still gets a picture: this draw sizes and fills the target
  // before it is read.
  if (!drawn_) Draw(scene);
  target_->ReadPixels(pixels_);
  if (Screenshot::WritePng(screenshotPath_, target_->size(), pixels_))
    Log::Infof("Screenshot written to {} ({}x{})", screenshotPath_, target_->size().x, target_->size().y);
  else
    Log::Errorf("Screenshot: cannot write {}", screenshotPath_);
}

}  // namespace shelter::app
