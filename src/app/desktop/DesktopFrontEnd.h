#pragma once
// The desktop front end: an SDL2 window with an OpenGL 3.3 renderer, SDL input fed into
// the engine, game-controller rumble as the haptics device, and the screenshot of the
// last frame. It draws the engine's state and feeds its input; it decides nothing.
#include "app/FrontEnd.h"
#include "app/desktop/ControllerRumble.h"
#include "app/desktop/FrameClock.h"
#include "app/desktop/FrameRenderer.h"
#include "app/desktop/GamepadInput.h"
#include "app/desktop/GlWindow.h"
#include "app/desktop/InputFeeder.h"
#include "app/desktop/JoystickOverlay.h"
#include "app/desktop/RenderTarget.h"
#include "app/desktop/SdlAudio.h"
#include "engine/haptics/RumbleDevice.h"

#include <fmt/format.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace shelter::app {

class DesktopFrontEnd final : public FrontEnd {
 public:
  // Null with the reason (no display, no GL 3.3 context, shaders refused) in `error`.
  static std::unique_ptr<DesktopFrontEnd> Create(const RunOptions& options, std::string& error);
  ~DesktopFrontEnd() override;

  bool BeginFrame(Application& app, InputState& input, float& dt) override;
  void EndFrame(Scene& scene) override;
  void Finish(Scene& scene) override;
  // The speakers, when the machine has any; the listener follows the main camera (the
  // scene's audio system) and focus loss mutes (the application's focus).
  audio::IAudioDevice* StartAudio(audio::AudioSystem& audio) override;

 private:
  DesktopFrontEnd() = default;
  bool Init(const RunOptions& options, std::string& error);
  void Draw(Scene& scene);
  void LogStats(const Scene& scene, const RenderStats& stats);
  void SyncDebugDraw(Scene& scene) const;

  // Declared first so the GL context outlives everything drawn with it.
  std::unique_ptr<GlWindow> window_;
  std::unique_ptr<ControllerRumble> controllers_;
  std::unique_ptr<RumbleDevice> rumble_;
  std::unique_ptr<FrameRenderer> renderer_;
  std::unique_ptr<GamepadInput> gamepad_;
  std::unique_ptr<InputFeeder> input_;
  std::optional<RenderTarget> target_;
  std::unique_ptr<SdlAudio> speakers_;
  audio::AudioSystem* audio_ = nullptr;
  float lastDt_ = 0.f;
  JoystickOverlay joystick_;
  FrameClock clock_;
  std::string screenshotPath_;
  std::vector<std::uint8_t> pixels_;
  fmt::memory_buffer line_;
  bool debugDraw_ = false;
  bool vsyncPaces_ = false;
  bool sizeSynced_ = false;
  bool fullscreenToggled_ = false;
  // A player's own run: the window opens where the last one was left, and is remembered.
  bool rememberWindow_ = false;
  bool drawn_ = false;
};

// A message box for the player when the game cannot start at all (another game holds the
// data folder); waits until it is closed. Does nothing without a display.
void ShowStartupMessage(const std::string& text);

// Matches FrontEndFactory: what main() hands to RunGame.
std::unique_ptr<FrontEnd> CreateDesktopFrontEnd(const RunOptions& options, std::string& error);

}  // namespace shelter::app
