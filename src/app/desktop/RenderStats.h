#pragma once
// What one frame cost the GPU side, for the debug log and the render benchmark.
#include <cstdint>

namespace shelter::app {

struct RenderStats {
  std::uint32_t drawCalls = 0;
  std::uint64_t triangles = 0;

  void Add(std::uint64_t trianglesDrawn) {
    ++drawCalls;
    triangles += trianglesDrawn;
  }
};

}  // namespace shelter::app
