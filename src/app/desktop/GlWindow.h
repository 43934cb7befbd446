#pragma once
// The SDL video subsystem, one window and its OpenGL 3.3 core context, released in the
// reverse order they were made. A hidden window serves offscreen rendering (benchmarks).
#include <SDL.h>
#include <glm/vec2.hpp>

#include <memory>
#include <string>

namespace shelter::app {

struct GlWindowOptions {
  glm::ivec2 size{1280, 720};
  bool hidden = false;
  bool resizable = true;
  bool vsync = true;
  // When the platform's display cannot be had, try SDL's EGL-backed offscreen driver
  // (no window on any screen, but a real GL context).
  bool allowOffscreenDriver = false;
  const char* title = "Shelter";
};

class GlWindow {
 public:
  // Null with the reason in `error` when there is no display or no GL 3.3 core context.
  static std::unique_ptr<GlWindow> Open(const GlWindowOptions& options, std::string& error);
  ~GlWindow();
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;

  SDL_Window* window() const { return window_; }
  std::uint32_t windowId() const { return SDL_GetWindowID(window_); }
  // Drawable size in pixels (differs from the window size on high-density screens).
  glm::ivec2 drawableSize() const;
  bool vsync() const { return vsync_; }
  void Swap() const { SDL_GL_SwapWindow(window_); }
  bool fullscreen() const { return fullscreen_; }
  // Fills the desktop (or goes back to the window); nothing happens when already so.
  void SetFullscreen(bool fullscreen);
  // The GL's renderer string, for the log.
  std::string rendererName() const;

 private:
  GlWindow() = default;
  bool Create(const GlWindowOptions& options, std::string& error);

  bool videoStarted_ = false;
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool vsync_ = false;
  bool fullscreen_ = false;
};

}  // namespace shelter::app
