#pragma once
// A vertex buffer refilled every frame. It grows to the largest frame seen and is then
// only overwritten, so a steady frame makes no new GL allocations of ours.
#include "app/desktop/GlHandle.h"

#include <cstddef>

namespace shelter::app {

class StreamBuffer {
 public:
  void Upload(const void* data, std::size_t bytes, GLenum target = GL_ARRAY_BUFFER);
  GLuint id() const { return buffer_.get(); }

 private:
  GlBuffer buffer_;
  std::size_t capacity_ = 0;
};

}  // namespace shelter::app
