/*
 * Keeps a colour and a depth renderbuffer behind one framebuffer. Resize has to run before the
 * others, which use its framebuffer and size. Apart from Bind, each method leaves the window's
 * framebuffer bound where it had bound this one.
 */
#include "app/desktop/RenderTarget.h"

namespace shelter::app {

bool RenderTarget::Resize(glm::ivec2 size) {
  if (size == size_ && framebuffer_) return true;
  size_ = size;
  framebuffer_ = GlFramebuffer::Create();
  color_ = GlRenderbuffer::Create();
  depth_ = GlRenderbuffer::Create();
  glBindRenderbuffer(GL_RENDERBUFFER, color_.get());
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_.get());
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);  // no stencil, as the window
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.get());
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_.get());
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_.get());
  // The check asks about the bound framebuffer, so it comes before the unbinding.
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return complete;
}

void RenderTarget::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.get()); }

void RenderTarget::BlitToWindow() const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.get());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // Both rectangles are the same size, so pixels map one to one and GL_NEAREST loses nothing.
  // Depth is not copied.
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void RenderTarget::ReadPixels(std::vector<std::uint8_t>& out) const {
  // Four bytes a pixel: a 3 by 2 target takes 24. The cast comes before the multiplication so that
  // it is done in size_t, not int.
  out.resize(static_cast<std::size_t>(size_.x) * static_cast<std::size_t>(size_.y) * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.get());
  // Rows are packed without padding, to match the buffer's size; the setting stays in the GL
  // context afterwards.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}

}  // namespace shelter::app
