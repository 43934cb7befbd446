/*
 * Turns the queued debug shapes into GL line segments and draws them over the finished scene. Init
 * compiles the shader pair and must succeed before the first Draw, with a GL context current. Each
 * Draw rebuilds the vertex list and uploads it, then runs the same vertices through two depth
 * tests.
 */
#include "app/desktop/DebugRenderer.h"

#include "app/desktop/OverlayState.h"
#include "engine/render/DebugDraw.h"

#include <algorithm>
#include <cstddef>

namespace shelter::app {
namespace {

constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProj;
out vec4 vColor;
void main() {
  vColor = aColor;
  gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

constexpr const char* kFragment = R"(#version 330 core
in vec4 vColor;
uniform float uFade;
out vec4 fragColor;
void main() { fragColor = vec4(vColor.rgb, vColor.a * uFade); }
)";

}  // namespace

bool DebugRenderer::Init(std::string& error) {
  if (!program_.Build(kVertex, kFragment, error)) return false;
  viewProj_ = program_.Uniform("uViewProj");
  fade_ = program_.Uniform("uFade");
  vao_ = GlVertexArray::Create();
  GLfloat range[2] = {1.f, 1.f};
  glGetFloatv(GL_ALIASED_LINE_WIDTH_RANGE, range);
  // A driver reporting 1 to 10 gives 2, one reporting 1 to 1 gives 1. The inner max keeps the
  // upper bound from falling below the lower, which std::clamp does not allow.
  lineWidth_ = std::clamp(2.f, range[0], std::max(range[0], range[1]));
  return true;
}

void DebugRenderer::Draw(const DebugDraw& draw, const glm::mat4& viewProj, RenderStats& stats) {
  DebugLines::Build(draw, staging_);
  if (staging_.empty()) return;
  glBindVertexArray(vao_.get());
  buffer_.Upload(staging_.data(), staging_.size() * sizeof(DebugVertex));
  constexpr GLsizei stride = sizeof(DebugVertex);
  glEnableVertexAttribArray(0);
  // The pointer records the array buffer bound at this call, so it has to follow the upload.
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glVertexAttribDivisor(0, 0);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(DebugVertex, color)));
  glVertexAttribDivisor(1, 0);

  program_.Use();
  glUniformMatrix4fv(viewProj_, 1, GL_FALSE, &viewProj[0][0]);
  BeginOverlay();
  const auto count = static_cast<GLsizei>(staging_.size());
  glLineWidth(lineWidth_);
  // Hidden parts first, faint; then the visible parts at full strength.
  glDepthFunc(GL_GREATER);
  // Scales alpha only: a line of alpha 1 comes out at 0.3 where the scene hides it.
  glUniform1f(fade_, 0.3f);
  glDrawArrays(GL_LINES, 0, count);
  glDepthFunc(GL_LEQUAL);
  glUniform1f(fade_, 1.f);
  glDrawArrays(GL_LINES, 0, count);
  stats.drawCalls += 2;
  glLineWidth(1.f);
  EndOverlay();
  glBindVertexArray(0);
}

}  // namespace shelter::app
