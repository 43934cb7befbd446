#pragma once
// The application as the game sees it: focus and quit notifications, the frame-rate
// target, the screen and where persistent data lives. The front end or the headless
// runner feeds it; the game only reads it and subscribes to it.
#include "engine/core/Callback.h"
#include "engine/core/Subscription.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>

#include <functional>
#include <string>

namespace shelter {

class Application {
 public:
  Application() : alive_(std::make_shared<bool>(true)) {}
  ~Application() { *alive_ = false; }
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  [[nodiscard]] Subscription OnFocusChanged(std::function<void(bool)> callback);
  [[nodiscard]] Subscription OnQuit(std::function<void()> callback);

  void NotifyFocus(bool focused);
  // The quit notification; the runner calls it once, before tearing the scene down.
  void NotifyQuit();

  // Asks the runner to end the run through the normal quit path.
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  bool focused() const { return focused_; }

  int targetFrameRate = -1;
  glm::vec2 screenSize{1280.f, 720.f};
  // Screen pixels per UI unit (a phone's device pixel ratio): the UI is laid out in units
  // and drawn this many pixels to the unit, so it keeps its size to the eye on a dense
  // screen. Screen points stay in pixels.
  float uiScale = 1.f;
  float UiScale() const { return uiScale > 0.f ? uiScale : 1.f; }
  // The screen in UI units.
  glm::vec2 UiSize() const { return screenSize / UiScale(); }
  // x, y, width, height in pixels from the bottom left; the whole screen unless set.
  glm::vec4 safeArea{0.f, 0.f, 0.f, 0.f};
  glm::vec4 SafeArea() const {
    return safeArea.z > 0 ? safeArea : glm::vec4(0.f, 0.f, screenSize.x, screenSize.y);
  }
  std::string persistentDataPath = ".";
  // The window mode the player asked for (the settings panel, F11): the desktop front end
  // applies it before each frame; a headless run only keeps it.
  bool fullscreen = false;

 private:
  Multicast<bool> focus_;
  Multicast<> quit_;
  std::shared_ptr<bool> alive_;
  std::uintptr_t nextId_ = 0;
  bool focused_ = true;
  bool quitRequested_ = false;
};

}  // namespace shelter
