/*
 * Sets up the ImGui context, fonts, sprites and GL renderers, then draws each frame in layers: a
 * clear, the world, and the UI over it. Both Draw overloads share this path and differ in where
 * the view and projection come from. ShowNotice stores text that the UI pass counts down, one step
 * per frame drawn. The label measure installed at set-up points into this object, so the
 * destructor takes it out again.
 */
#include "app/desktop/FrameRenderer.h"

#include "app/AppPaths.h"
#include "app/desktop/JoystickOverlay.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/camera/Camera.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/DebugDraw.h"
#include "engine/ui/Label.h"

#include <epoxy/gl.h>
#include <glm/glm.hpp>

namespace shelter::app {

std::unique_ptr<FrameRenderer> FrameRenderer::Create(const std::vector<std::string>& texts, std::string& error) {
  std::unique_ptr<FrameRenderer> renderer(new FrameRenderer());
  if (!renderer->Init(texts, error)) return nullptr;
  return renderer;
}

// The order matters: the context owns the atlas, the fonts must be in it before ui_ receives it,
// and the painters need the loaded font. A failed renderer ends the set-up with its reason in
// `error`, while missing sprites are merely logged.
bool FrameRenderer::Init(const std::vector<std::string>& texts, std::string& error) {
  imgui_ = ImGui::CreateContext();
  ImGui::SetCurrentContext(imgui_);
  ImGuiIO& io = ImGui::GetIO();
  // Null names keep ImGui from writing its settings and log files to the working directory.
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  io.BackendRendererName = "shelter-gl33";
#ifndef __EMSCRIPTEN__  // WebGL2 has no base-vertex draws; ImGui then keeps each list's offsets at 0
  io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
#endif
  fonts_.Load(*io.Fonts, texts);
  if (!scene_.Init(error) || !particles_.Init(error) || !debug_.Init(error) || !ui_.Init(*io.Fonts, error)) return false;
  if (std::string why; !sprites_.Load(AssetsDir() + "/ui/sprites.json", why))
    Log::Errorf("UI sprites: {}; sprites draw as plain shapes", why);
  painter_ = std::make_unique<UiPainter>(fonts_.font(), &sprites_);
  measure_ = std::make_unique<LabelPainter>(fonts_.font(), &sprites_);
  LabelPainter* measure = measure_.get();
  // The lambda holds a plain pointer to what measure_ owns, so it must not stay installed after
  // this object dies.
  Label::SetMeasure([measure](const RichTextLayout& layout) { return measure->Measure(layout); });
  return true;
}

// Also runs after an Init that stopped early, so each part is tested before it is undone.
FrameRenderer::~FrameRenderer() {
  if (measure_) Label::SetMeasure({});
  if (imgui_) ImGui::DestroyContext(imgui_);
}

void FrameRenderer::Clear(glm::ivec2 framebuffer) const {
  glViewport(0, 0, framebuffer.x, framebuffer.y);
  // glClear obeys the depth mask: with depth writes left off, the previous frame's depths would
  // survive and hide the new one.
  glDepthMask(GL_TRUE);
  glClearColor(0.53f, 0.70f, 0.84f, 1.f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Without an active main camera the frame is the clear colour with the UI on top.
RenderStats FrameRenderer::Draw(Scene& scene, glm::ivec2 framebuffer, const JoystickOverlay* joystick) {
  RenderStats stats;
  Clear(framebuffer);
  // The camera's object already holds the virtual-camera blend the brain applied.
  if (const Camera* camera = Camera::main(); camera && camera->isActiveAndEnabled())
    DrawWorld(scene, framebuffer, camera->worldToCameraMatrix(), camera->projectionMatrix(), stats);
  DrawUi(scene, framebuffer, joystick, stats);
  return stats;
}

RenderStats FrameRenderer::Draw(Scene& scene, glm::ivec2 framebuffer, const glm::mat4& view,
                                const glm::mat4& projection, const JoystickOverlay* joystick) {
  RenderStats stats;
  Clear(framebuffer);
  DrawWorld(scene, framebuffer, view, projection, stats);
  DrawUi(scene, framebuffer, joystick, stats);
  return stats;
}

void FrameRenderer::DrawWorld(const Scene& scene, glm::ivec2 framebuffer, const glm::mat4& view,
                              const glm::mat4& projection, RenderStats& stats) {
  scene_.Draw(scene, view, projection, framebuffer, stats);
  // The view's first two rows are the eye's right and up in the world.
  const glm::vec3 right(view[0][0], view[1][0], view[2][0]);
  // glm indexes the column first, so a fixed second index of 1 walks along the second row.
  const glm::vec3 up(view[0][1], view[1][1], view[2][1]);
  particles_.Draw(scene, projection * view, right, up, stats);
  if (const DebugDraw* debug = scene.FindSystem<DebugDraw>(); debug && !debug->empty())
    debug_.Draw(*debug, projection * view, stats);
}

void FrameRenderer::DrawNotch(const Application& app, ImDrawList& list) {
  // Only a pretended safe area (--safe-area) is shown: the desktop's own is the window.
  if (app.safeArea.z <= 0.f) return;
  const glm::vec2 screen = app.screenSize;
  const glm::vec4 a = app.safeArea;
  const ImU32 black = IM_COL32(0, 0, 0, 235);
  // ImGui's y runs down: the area's top edge is at screen.y - (y + h).
  const float top = screen.y - (a.y + a.w);
  // For a screen 1000 high and an area with y 30 and height 900, top is 1000 - 930 = 70 and bottom
  // is 1000 - 30 = 970.
  const float bottom = screen.y - a.y;
  list.AddRectFilled(ImVec2(0.f, 0.f), ImVec2(screen.x, top), black);
  list.AddRectFilled(ImVec2(0.f, bottom), ImVec2(screen.x, screen.y), black);
  // The side bands run just between top and bottom; overlapping the other two would show darker
  // corners, as the black is slightly see-through.
  list.AddRectFilled(ImVec2(0.f, top), ImVec2(a.x, bottom), black);
  list.AddRectFilled(ImVec2(a.x + a.z, top), ImVec2(screen.x, bottom), black);
}

// Replaces a notice still showing and restarts its count. The length is in frames, so the default
// of 480 lasts eight seconds at 60 frames a second.
void FrameRenderer::ShowNotice(std::string text, int frames) {
  notice_ = std::move(text);
  noticeFrames_ = frames;
}

// A dark band above the middle of the screen (below the HUD) with the notice in white.
void FrameRenderer::DrawNotice(const glm::vec2& screen, ImDrawList& list) {
  if (noticeFrames_ <= 0) return;
  --noticeFrames_;
  ImFont* font = fonts_.font();
  if (!font) return;
  const float size = font->FontSize;
  const ImVec2 text = font->CalcTextSizeA(size, screen.x, 0.f, notice_.c_str());
  const float pad = size * 0.6f;
  // The band is centred with its padding: on a screen 1000 wide, text 200 wide with a pad of 20
  // gives a band from 380 to 620.
  const ImVec2 from((screen.x - text.x) * 0.5f - pad, screen.y * 0.2f);
  const ImVec2 to(from.x + text.x + 2.f * pad, from.y + text.y + 2.f * pad);
  list.AddRectFilled(from, to, IM_COL32(40, 20, 20, 220), size * 0.4f);
  list.AddText(font, size, ImVec2(from.x + pad, from.y + pad), IM_COL32(255, 255, 255, 255), notice_.c_str());
}

void FrameRenderer::DrawUi(Scene& scene, glm::ivec2 framebuffer, const JoystickOverlay* joystick,
                           RenderStats& stats) {
  ImGui::SetCurrentContext(imgui_);
  ImGuiIO& io = ImGui::GetIO();
  const glm::vec2 screen = scene.app().screenSize;
  io.DisplaySize = ImVec2(screen.x, screen.y);
  // Framebuffer pixels per UI unit: a 960-wide screen on a 1920-wide framebuffer gives 2. The
  // screen size must not be zero.
  io.DisplayFramebufferScale = ImVec2(static_cast<float>(framebuffer.x) / screen.x,
                                      static_cast<float>(framebuffer.y) / screen.y);
  io.DeltaTime = 1.f / 60.f;
  // Compares counts, not names, so the names are not handed over again while the counts agree.
  if (CanvasSystem* canvases = scene.FindSystem<CanvasSystem>();
      canvases && sprites_.count() > 0 && canvases->sprites().count() != sprites_.count())
    canvases->sprites().Set(sprites_.Names());
  ImGui::NewFrame();
  ImDrawList& background = *ImGui::GetBackgroundDrawList();
  painter_->Paint(scene, background, screen.y);
  // Everything in the foreground list lies over the painted UI, and later calls cover earlier
  // ones: the notch, then the joystick, then the notice.
  DrawNotch(scene.app(), *ImGui::GetForegroundDrawList());
  if (joystick) joystick->Draw(*ImGui::GetForegroundDrawList(), screen.y);
  DrawNotice(screen, *ImGui::GetForegroundDrawList());
  ImGui::Render();
  ui_.Draw(*ImGui::GetDrawData(), stats);
}

}  // namespace shelter::app
