#pragma once
// Draws Dear ImGui's draw data with the GL 3.3 core context the scene uses, and owns the
// font atlas texture. Written here rather than taken from ImGui's backends so it shares
// the epoxy loader and the state handling of the rest of the renderer.
#include "app/desktop/GlHandle.h"
#include "app/desktop/RenderStats.h"
#include "app/desktop/ShaderProgram.h"
#include "app/desktop/StreamBuffer.h"

#include <imgui.h>

#include <string>

namespace shelter::app {

class ImGuiGlRenderer {
 public:
  // Uploads the (already built) atlas of the current context and tags it with its texture.
  bool Init(ImFontAtlas& atlas, std::string& error);
  void Draw(const ImDrawData& data, RenderStats& stats);

 private:
  void SetState(const ImDrawData& data);

  ShaderProgram program_;
  GlVertexArray vao_;
  StreamBuffer vertices_;
  StreamBuffer indices_;
  GlTexture font_;
  GLint projection_ = -1;
  GLint texture_ = -1;
};

}  // namespace shelter::app
