#pragma once
// The window's size and place between runs, kept in the player's preferences: read when
// the first frame starts, written when the run ends (the windowed geometry; a full-screen
// window keeps what it had before). A remembered place that is no longer on any display
// (a monitor unplugged) is dropped for the centre, and a size larger than the display is
// cut down to it, so the window always opens where the player can reach it.
#include <SDL.h>

#include <glm/vec2.hpp>

#include <optional>
#include <span>

namespace shelter {
class Preferences;
}

namespace shelter::app {

struct WindowGeometry {
  glm::ivec2 position{0};
  glm::ivec2 size{0};
};

class WindowPlacement {
 public:
  static constexpr const char* kX = "windowX";
  static constexpr const char* kY = "windowY";
  static constexpr const char* kWidth = "windowWidth";
  static constexpr const char* kHeight = "windowHeight";
  static constexpr int kMinWidth = 320;
  static constexpr int kMinHeight = 240;

  // What the preferences remember, if all four keys are there.
  static std::optional<WindowGeometry> Remembered(const Preferences& preferences);
  static void Remember(Preferences& preferences, const WindowGeometry& geometry);
  // Fits `wanted` to the displays' usable areas: at least the minimum size, no larger than
  // the display it is on, and on a display (else none: the caller centres the window).
  static std::optional<WindowGeometry> Fit(const WindowGeometry& wanted, std::span<const SDL_Rect> displays);

  static void Restore(SDL_Window* window, const Preferences& preferences);
  static void Save(SDL_Window* window, Preferences& preferences);
};

}  // namespace shelter::app
