/*
 * Draws ImGui's draw lists through one small shader, clipping with GL's scissor test. Init has to
 * succeed first: it builds the program, uploads the font atlas and stores the texture's name as
 * the atlas id. Draw then sets the GL state, uploads each list's vertices and indices, and issues
 * one draw call per visible command with that command's texture. At the end it turns blending and
 * scissoring off but leaves depth testing and culling disabled, so whatever draws next sets those
 * for itself.
 */
#include "app/desktop/ImGuiGlRenderer.h"

#include <cstddef>
#include <cstdint>

namespace shelter::app {
namespace {

// The attribute locations must match the ones Draw sets up.
constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// ImGui points untextured shapes at a white texel of the atlas, so this one product serves both
// them and text.
constexpr const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTexture, vUv); }
)";

}  // namespace

bool ImGuiGlRenderer::Init(ImFontAtlas& atlas, std::string& error) {
  if (!program_.Build(kVertex, kFragment, error)) return false;
  projection_ = program_.Uniform("uProjection");
  texture_ = program_.Uniform("uTexture");
  vao_ = GlVertexArray::Create();

  unsigned char* pixels = nullptr;
  int width = 0;
  int height = 0;
  font_ = GlTexture::Create();
  glBindTexture(GL_TEXTURE_2D, font_.get());
  // GL's default minifying filter expects mipmaps. None are uploaded, so without this line the
  // texture would be incomplete and sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // The atlas rows are tightly packed, while GL by default expects each to start on a 4-byte
  // boundary: a one-channel row of 510 bytes would be read as 512 and skew the image.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
#ifdef __EMSCRIPTEN__
  // WebGL2 has no texture swizzle; the browser's atlas holds only the game's own
  // characters, so RGBA costs little there.
  atlas.GetTexDataAsRGBA32(&pixels, &width, &height);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
#else
  // One channel is a quarter of the memory of RGBA for a CJK-sized atlas; the swizzle
  // gives the shader white with the coverage as alpha.
  atlas.GetTexDataAsAlpha8(&pixels, &width, &height);
  const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
  glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
#endif
  // Draw casts this id back to a texture name before binding it.
  atlas.SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(font_.get())));
  return true;
}

void ImGuiGlRenderer::SetState(const ImDrawData& data) {
  glEnable(GL_BLEND);
  glBlendEquation(GL_FUNC_ADD);
  // Alpha has its own source factor so that coverage is not multiplied by itself: 0.5 drawn over 0
  // leaves 0.5, not 0.25.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_SCISSOR_TEST);
  const float l = data.DisplayPos.x;
  const float r = data.DisplayPos.x + data.DisplaySize.x;
  const float t = data.DisplayPos.y;
  const float b = data.DisplayPos.y + data.DisplaySize.y;
  // Column-major, with y pointing down. For a 1280 by 720 display at the origin, x 0 to 1280 maps
  // to -1 to 1, and y 0 to 720 maps to 1 to -1.
  const float ortho[4][4] = {
      {2.f / (r - l), 0.f, 0.f, 0.f},
      {0.f, 2.f / (t - b), 0.f, 0.f},
      {0.f, 0.f, -1.f, 0.f},
      {(r + l) / (l - r), (t + b) / (b - t), 0.f, 1.f},
  };
  program_.Use();
  glUniformMatrix4fv(projection_, 1, GL_FALSE, &ortho[0][0]);
  glUniform1i(texture_, 0);
  glActiveTexture(GL_TEXTURE0);
  // The element buffer binding and the attribute setup belong to the bound VAO, so this comes
  // before Draw uploads indices and sets pointers.
  glBindVertexArray(vao_.get());
}

void ImGuiGlRenderer::Draw(const ImDrawData& data, RenderStats& stats) {
  const float fbWidth = data.DisplaySize.x * data.FramebufferScale.x;
  const float fbHeight = data.DisplaySize.y * data.FramebufferScale.y;
  // Returning before SetState leaves the GL state untouched when there is nothing to draw or no
  // area to draw on.
  if (fbWidth <= 0.f || fbHeight <= 0.f || data.TotalVtxCount == 0) return;
  SetState(data);
  for (int n = 0; n < data.CmdListsCount; ++n) {
    const ImDrawList& list = *data.CmdLists[n];
    vertices_.Upload(list.VtxBuffer.Data, static_cast<std::size_t>(list.VtxBuffer.Size) * sizeof(ImDrawVert));
    indices_.Upload(list.IdxBuffer.Data, static_cast<std::size_t>(list.IdxBuffer.Size) * sizeof(ImDrawIdx),
                    GL_ELEMENT_ARRAY_BUFFER);
    // Each attribute pointer records the buffer bound at the time of its call, so the bind comes
    // first.
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
    constexpr GLsizei stride = sizeof(ImDrawVert);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(ImDrawVert, pos)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(ImDrawVert, uv)));
    glEnableVertexAttribArray(2);
    // Normalised, so a colour byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(ImDrawVert, col)));
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
      if (cmd.UserCallback) continue;
      const ImVec2 scale = data.FramebufferScale;
      // ClipRect holds left, top, right and bottom in display units. At scale 2 and origin 0, a
      // left edge of 10 becomes pixel 20.
      const float x0 = (cmd.ClipRect.x - data.DisplayPos.x) * scale.x;
      const float y0 = (cmd.ClipRect.y - data.DisplayPos.y) * scale.y;
      const float x1 = (cmd.ClipRect.z - data.DisplayPos.x) * scale.x;
      const float y1 = (cmd.ClipRect.w - data.DisplayPos.y) * scale.y;
      // An empty clip shows nothing, and glScissor rejects negative sizes.
      if (x1 <= x0 || y1 <= y0) continue;
      // GL's scissor origin is the bottom left.
      glScissor(static_cast<GLint>(x0), static_cast<GLint>(fbHeight - y1), static_cast<GLsizei>(x1 - x0),
                static_cast<GLsizei>(y1 - y0));
      glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(reinterpret_cast<std::uintptr_t>(cmd.GetTexID())));
      const GLenum indexType = sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
      // With an element buffer bound, GL takes this pointer as a byte offset into it.
      const auto* firstIndex = reinterpret_cast<const void*>(cmd.IdxOffset * sizeof(ImDrawIdx));
#ifdef __EMSCRIPTEN__  // no base vertex in WebGL2: VtxOffset is always 0 there (FrameRenderer)
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(cmd.ElemCount), indexType, firstIndex);
#else
      // VtxOffset is added to each index, which lets 16-bit indices reach past the first 65536
      // vertices of a list.
      glDrawElementsBaseVertex(GL_TRIANGLES, static_cast<GLsizei>(cmd.ElemCount), indexType, firstIndex,
                               static_cast<GLint>(cmd.VtxOffset));
#endif
      stats.Add(cmd.ElemCount / 3);
    }
  }
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

}  // namespace shelter::app
