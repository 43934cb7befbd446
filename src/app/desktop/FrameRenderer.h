#pragma once
// Draws one whole frame of a scene into the bound framebuffer: the world from
// Camera::main() (whose object already holds the virtual-camera blend), its particles,
// the queued debug shapes while debug drawing is on, then the UI and the joystick through
// Dear ImGui's draw lists, with the sprite sheet of "assets/ui/sprites.json", whose names it
// gives the scene's SpriteSheet. It owns the ImGui context
// and installs the font's text measure into the engine's labels while it lives.
#include "app/desktop/DebugRenderer.h"
#include "app/desktop/FontSet.h"
#include "app/desktop/ImGuiGlRenderer.h"
#include "app/desktop/LabelPainter.h"
#include "app/desktop/ParticleRenderer.h"
#include "app/desktop/RenderStats.h"
#include "app/desktop/SceneRenderer.h"
#include "app/desktop/SpriteArt.h"
#include "app/desktop/UiPainter.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <vector>

struct ImGuiContext;

namespace shelter {
class Application;
class Scene;
}

namespace shelter::app {

class JoystickOverlay;

class FrameRenderer {
 public:
  // Needs a current GL 3.3 context. `texts` are strings whose glyphs the font must hold
  // (the game's scene and resource files). Null with the reason when the shaders fail.
  static std::unique_ptr<FrameRenderer> Create(const std::vector<std::string>& texts, std::string& error);
  ~FrameRenderer();
  FrameRenderer(const FrameRenderer&) = delete;
  FrameRenderer& operator=(const FrameRenderer&) = delete;

  // `framebuffer` is the drawable size in pixels; the scene's screen size is the UI's.
  RenderStats Draw(Scene& scene, glm::ivec2 framebuffer, const JoystickOverlay* joystick);
  // The same from a given view (tools and benchmarks that place their own eye).
  RenderStats Draw(Scene& scene, glm::ivec2 framebuffer, const glm::mat4& view, const glm::mat4& projection,
                   const JoystickOverlay* joystick);

  // Shows a line for the player over everything else, for `frames` frames drawn.
  void ShowNotice(std::string text, int frames = kNoticeFrames);
  bool ShowsNotice() const { return noticeFrames_ > 0; }
  static constexpr int kNoticeFrames = 8 * 60;

  const FontSet& fonts() const { return fonts_; }
  const SceneRenderer& sceneRenderer() const { return scene_; }

 private:
  FrameRenderer() = default;
  bool Init(const std::vector<std::string>& texts, std::string& error);
  void Clear(glm::ivec2 framebuffer) const;
  void DrawWorld(const Scene& scene, glm::ivec2 framebuffer, const glm::mat4& view, const glm::mat4& projection,
                 RenderStats& stats);
  // Blacks out what lies outside a pretended safe area, as a phone's notch would.
  static void DrawNotch(const Application& app, ImDrawList& list);
  void DrawUi(Scene& scene, glm::ivec2 framebuffer, const JoystickOverlay* joystick, RenderStats& stats);
  void DrawNotice(const glm::vec2& screen, ImDrawList& list);

  ImGuiContext* imgui_ = nullptr;
  FontSet fonts_;
  SceneRenderer scene_;
  ParticleRenderer particles_;
  DebugRenderer debug_;
  ImGuiGlRenderer ui_;
  SpriteArt sprites_;
  std::unique_ptr<UiPainter> painter_;
  std::unique_ptr<LabelPainter> measure_;
  std::string notice_;
  int noticeFrames_ = 0;
};

}  // namespace shelter::app
