#pragma once
// Draws the scene's queued debug shapes (DebugDraw) as coloured lines over the world, in
// one draw call: depth-tested so they sit in the scene, and once more faintly where they
// are hidden, so a zone's radius behind a house still reads.
#include "app/desktop/DebugLines.h"
#include "app/desktop/GlHandle.h"
#include "app/desktop/RenderStats.h"
#include "app/desktop/ShaderProgram.h"
#include "app/desktop/StreamBuffer.h"

#include <glm/mat4x4.hpp>

#include <string>
#include <vector>

namespace shelter {
class DebugDraw;
}

namespace shelter::app {

class DebugRenderer {
 public:
  bool Init(std::string& error);
  void Draw(const DebugDraw& draw, const glm::mat4& viewProj, RenderStats& stats);

 private:
  ShaderProgram program_;
  GlVertexArray vao_;
  StreamBuffer buffer_;
  GLint viewProj_ = -1;
  GLint fade_ = -1;
  // Two pixels where the driver draws wide lines: one-pixel gizmos vanish on the grass.
  GLfloat lineWidth_ = 1.f;
  std::vector<DebugVertex> staging_;
};

}  // namespace shelter::app
