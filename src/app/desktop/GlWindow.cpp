#include "app/desktop/GlWindow.h"

#include "engine/core/Log.h"

#include <epoxy/gl.h>
#include <fmt/format.h>

namespace shelter::app {
namespace {

// The oldest GL with everything the renderer draws with: 3.3 core, or in the browser
// WebGL2 (GL ES 3.0).
#ifdef __EMSCRIPTEN__
constexpr int kGlMajor = 3, kGlMinor = 0, kGlProfile = SDL_GL_CONTEXT_PROFILE_ES, kGlLeast = 30;
#else
constexpr int kGlMajor = 3, kGlMinor = 3, kGlProfile = SDL_GL_CONTEXT_PROFILE_CORE, kGlLeast = 33;
#endif

void RequestCoreProfile() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kGlMajor);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kGlMinor);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, kGlProfile);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  // Nothing draws with a stencil. With one packed beside the depth, clearing the depth
  // alone makes the software rasteriser keep the stencil bits of every pixel, a masked
  // read and write that cost it more than the colour clear.
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
}

// The return value alone tells success: after a fallback to the offscreen driver `error` still
// holds the first driver's reason. If both fail, it holds both reasons.
bool StartVideo(bool allowOffscreen, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
  error = fmt::format("no display ({})", SDL_GetError());
  if (!allowOffscreen) return false;
  // The offscreen driver is chosen by hint only; the platform's driver failed already.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
  error += fmt::format("; offscreen driver: {}", SDL_GetError());
  return false;
}

}  // namespace

std::unique_ptr<GlWindow> GlWindow::Open(const GlWindowOptions& options, std::string& error) {
  std::unique_ptr<GlWindow> window(new GlWindow());
  if (!window->Create(options, error)) return nullptr;
  return window;
}

bool GlWindow::Create(const GlWindowOptions& options, std::string& error) {
  if (!StartVideo(options.allowOffscreenDriver, error)) return false;
  videoStarted_ = true;
  RequestCoreProfile();
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  window_ = SDL_CreateWindow(options.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                             options.size.y, flags);
  if (!window_) {
    error = fmt::format("cannot open a window ({})", SDL_GetError());
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    error = fmt::format("no OpenGL 3.3 core context ({})", SDL_GetError());
    return false;
  }
  if (epoxy_gl_version() < kGlLeast) {
    error = fmt::format("OpenGL {}.{} is too old; 3.3 is needed", epoxy_gl_version() / 10, epoxy_gl_version() % 10);
    return false;
  }
  vsync_ = options.vsync && SDL_GL_SetSwapInterval(1) == 0;
  if (!options.vsync) SDL_GL_SetSwapInterval(0);
  return true;
}

GlWindow::~GlWindow() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 GlWindow::drawableSize() const {
  int w = 0;
  int h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {w, h};
}

void GlWindow::SetFullscreen(bool fullscreen) {
  if (fullscreen == fullscreen_) return;
  if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::Warningf("Can't switch the window {} fullscreen: {}", fullscreen ? "to" : "out of", SDL_GetError());
    return;
  }
  // Recorded only after SDL agreed, so a failed switch can be tried again.
  fullscreen_ = fullscreen;
}

std::string GlWindow::rendererName() const {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name ? name : "unknown";
}

}  // namespace shelter::app
