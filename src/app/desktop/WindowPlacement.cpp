/*
 * Carries the window's geometry between SDL and the preferences. Save reads it from the window and
 * stores it through Remember; Restore reads it back, passes it through Fit with the displays now
 * attached, and moves the window only if Fit finds a place.
 */
#include "app/desktop/WindowPlacement.h"

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"

#include <algorithm>
#include <vector>

namespace shelter::app {

std::optional<WindowGeometry> WindowPlacement::Remembered(const Preferences& p) {
  // A partly stored geometry counts as none, so defaults never mix with remembered values.
  if (!p.HasInt(kX) || !p.HasInt(kY) || !p.HasInt(kWidth) || !p.HasInt(kHeight)) return std::nullopt;
  return WindowGeometry{{p.GetInt(kX), p.GetInt(kY)}, {p.GetInt(kWidth), p.GetInt(kHeight)}};
}

void WindowPlacement::Remember(Preferences& p, const WindowGeometry& g) {
  const std::optional<WindowGeometry> before = Remembered(p);
  // Unchanged: the file is not rewritten.
  if (before && before->position == g.position && before->size == g.size) return;
  p.SetInt(kX, g.position.x);
  p.SetInt(kY, g.position.y);
  p.SetInt(kWidth, g.size.x);
  p.SetInt(kHeight, g.size.y);
}

std::optional<WindowGeometry> WindowPlacement::Fit(const WindowGeometry& wanted, std::span<const SDL_Rect> displays) {
  if (wanted.size.x <= 0 || wanted.size.y <= 0) return std::nullopt;
  // The display holding the window's top-left corner; a window whose corner is off every
  // display may still be mostly on one, but a corner off-screen hides the title bar.
  for (const SDL_Rect& d : displays) {
    // The right and bottom edges are exclusive, so a corner on the border of two adjoining
    // displays belongs to just one.
    const bool on = wanted.position.x >= d.x && wanted.position.x < d.x + d.w && wanted.position.y >= d.y &&
                    wanted.position.y < d.y + d.h;
    if (!on) continue;
    WindowGeometry fit;
    // The lower bound is itself cut to the display, because std::clamp needs its low limit no
    // greater than its high one.
    fit.size = {std::clamp(wanted.size.x, std::min(kMinWidth, d.w), d.w),
                std::clamp(wanted.size.y, std::min(kMinHeight, d.h), d.h)};
    // Pulls the window back from the right and bottom edges: on a 1920 wide display at 0, a window
    // 800 wide at x 1800 moves to 1120.
    fit.position = {std::min(wanted.position.x, d.x + d.w - fit.size.x),
                    std::min(wanted.position.y, d.y + d.h - fit.size.y)};
    return fit;
  }
  return std::nullopt;
}

void WindowPlacement::Restore(SDL_Window* window, const Preferences& preferences) {
  const std::optional<WindowGeometry> wanted = Remembered(preferences);
  if (!window || !wanted) return;
  std::vector<SDL_Rect> displays;
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect r{};
    // Displays whose bounds SDL cannot give are left out; with none left, Fit returns nothing.
    if (SDL_GetDisplayUsableBounds(i, &r) == 0) displays.push_back(r);
  }
  const std::optional<WindowGeometry> fit = Fit(*wanted, displays);
  if (!fit) {
    Log::Infof("The remembered window place {},{} is on no display; the window stays centred", wanted->position.x,
               wanted->position.y);
    return;
  }
  SDL_SetWindowSize(window, fit->size.x, fit->size.y);
  SDL_SetWindowPosition(window, fit->position.x, fit->position.y);
}

void WindowPlacement::Save(SDL_Window* window, Preferences& preferences) {
  if (!window) return;
  const Uint32 flags = SDL_GetWindowFlags(window);
  // In these states the size and position are not the windowed ones, so the stored geometry is
  // left as it was.
  if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MINIMIZED)) return;
  WindowGeometry g;
  SDL_GetWindowPosition(window, &g.position.x, &g.position.y);
  SDL_GetWindowSize(window, &g.size.x, &g.size.y);
  if (g.size.x <= 0 || g.size.y <= 0) return;
  Remember(preferences, g);
}

}  // namespace shelter::app
