#pragma once
// The engine's queued debug shapes as line-segment vertices: each wire sphere as three
// circles (one per axis plane), each wire box as its twelve edges. No GL here, so the
// shapes are tested without a display; the vertex list keeps its storage between frames.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <vector>

namespace shelter {
class DebugDraw;
}

namespace shelter::app {

struct DebugVertex {
  glm::vec3 position;
  glm::vec4 color;
};

class DebugLines {
 public:
  static constexpr int kCircleSegments = 32;

  // Replaces `out` with two vertices per segment.
  static void Build(const DebugDraw& draw, std::vector<DebugVertex>& out);
};

}  // namespace shelter::app
