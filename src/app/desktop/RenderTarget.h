#pragma once
// An offscreen colour + depth framebuffer. The desktop draws into it when a screenshot is
// asked for (so the last frame can be read back after the window has swapped it away) and
// the render benchmark draws into it without any window on screen.
#include "app/desktop/GlHandle.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

namespace shelter::app {

class RenderTarget {
 public:
  // Re-creates the attachments only when the size changes.
  bool Resize(glm::ivec2 size);
  void Bind() const;
  // Copies the colour into the window's framebuffer of the same size.
  void BlitToWindow() const;
  // RGBA rows, bottom row first, as GL reads them.
  void ReadPixels(std::vector<std::uint8_t>& out) const;
  glm::ivec2 size() const { return size_; }

 private:
  GlFramebuffer framebuffer_;
  GlRenderbuffer color_;
  GlRenderbuffer depth_;
  glm::ivec2 size_{0};
};

}  // namespace shelter::app
