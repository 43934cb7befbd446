#include "app/desktop/StreamBuffer.h"

namespace shelter::app {

void StreamBuffer::Upload(const void* data, std::size_t bytes, GLenum target) {
  if (!buffer_) buffer_ = GlBuffer::Create();
  glBindBuffer(target, buffer_.get());
  if (bytes > capacity_) capacity_ = bytes + bytes / 2;
  // Orphaning lets the driver hand over fresh storage instead of waiting for the GPU to
  // finish with last frame's contents.
  glBufferData(target, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
  if (bytes > 0) glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace shelter::app
