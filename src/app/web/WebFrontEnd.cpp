#include "app/web/WebFrontEnd.h"

#include "app/Registration.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/StateDump.h"

#include <emscripten.h>

#include <glm/vec4.hpp>

namespace shelter::app {
namespace {

WebFrontEnd* gCurrent = nullptr;

// One side of Module.safeArea (left, top, right, bottom), which the page keeps.
EM_JS(double, PageSafeInset, (int side), {
  var insets = Module.safeArea || [0, 0, 0, 0];
  return +insets[side] || 0;
});

// The page's safe area (CSS env(safe-area-inset-*), kept by the page in Module.safeArea
// as left, top, right, bottom in CSS pixels) as the game's rectangle from the bottom left.
glm::vec4 PageSafeArea(glm::vec2 screen) {
  const double left = PageSafeInset(0);
  const double top = PageSafeInset(1);
  const double right = PageSafeInset(2);
  const double bottom = PageSafeInset(3);
  if (left <= 0 && top <= 0 && right <= 0 && bottom <= 0) return glm::vec4(0.f);
  return {static_cast<float>(left), static_cast<float>(bottom), screen.x - static_cast<float>(left + right),
          screen.y - static_cast<float>(top + bottom)};
}

}  // namespace

WebFrontEnd* WebFrontEnd::Current() { return gCurrent; }

WebFrontEnd::~WebFrontEnd() {
  if (gCurrent == this) gCurrent = nullptr;
}

bool WebFrontEnd::BeginFrame(Application& app, InputState& input, float& dt) {
  gCurrent = this;
  app_ = &app;
  const bool open = desktop_->BeginFrame(app, input, dt);
  // Zero: no notch, and the safe area follows the window as on the desktop.
  const glm::vec4 safe = PageSafeArea(app.screenSize);
  if (safe != app.safeArea) app.safeArea = safe;
  return open;
}

void WebFrontEnd::EndFrame(Scene& scene) {
  scene_ = &scene;
  desktop_->EndFrame(scene);
}

void WebFrontEnd::SetPageVisible(bool visible) {
  if (!app_ || app_->focused() == visible) return;
  Log::Infof("The page is {}", visible ? "shown again" : "hidden");
  app_->NotifyFocus(visible);
}

std::string WebFrontEnd::StateJson() const {
  if (!scene_) return {};
  return SharedStateDump().Write(*scene_).dump(-1, ' ', false, StateDump::Json::error_handler_t::replace);
}

}  // namespace shelter::app
