/*
 * Wraps a GL object name in a move-only owner whose kind is a template parameter, so the matching
 * create and delete calls are chosen at compile time and a handle costs no more than the name.
 * Name 0 means empty. The GL context must be current whenever a non-empty handle is destroyed or
 * assigned over.
 */
#pragma once
// Owns one OpenGL object name and deletes it with the matching call, so every buffer,
// vertex array, texture and program goes away with its owner, also on an early return.
#include <epoxy/gl.h>

#include <utility>

namespace shelter::app {

enum class GlKind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program, Shader };

template <GlKind K>
class GlHandle {
 public:
  GlHandle() = default;
  // Takes ownership, so the name must not be held by another handle, or it would be deleted twice.
  explicit GlHandle(GLuint name) : name_(name) {}
  ~GlHandle() { Release(); }
  GlHandle(const GlHandle&) = delete;
  GlHandle& operator=(const GlHandle&) = delete;
  // Leaves 0 in the source, whose destructor then deletes nothing.
  GlHandle(GlHandle&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
  GlHandle& operator=(GlHandle&& other) noexcept {
    // Without this check a self-move would delete the object it is meant to keep.
    if (this != &other) {
      Release();
      name_ = std::exchange(other.name_, 0);
    }
    return *this;
  }

  // A Shader handle comes back empty, since glCreateShader needs a stage; wrap its result with the
  // constructor instead.
  static GlHandle Create() {
    GLuint n = 0;
    if constexpr (K == GlKind::Buffer) glGenBuffers(1, &n);
    if constexpr (K == GlKind::VertexArray) glGenVertexArrays(1, &n);
    if constexpr (K == GlKind::Texture) glGenTextures(1, &n);
    if constexpr (K == GlKind::Framebuffer) glGenFramebuffers(1, &n);
    if constexpr (K == GlKind::Renderbuffer) glGenRenderbuffers(1, &n);
    if constexpr (K == GlKind::Program) n = glCreateProgram();
    return GlHandle(n);
  }

  GLuint get() const { return name_; }
  explicit operator bool() const { return name_ != 0; }

 private:
  void Release() {
    if (name_ == 0) return;
    if constexpr (K == GlKind::Buffer) glDeleteBuffers(1, &name_);
    if constexpr (K == GlKind::VertexArray) glDeleteVertexArrays(1, &name_);
    if constexpr (K == GlKind::Texture) glDeleteTextures(1, &name_);
    if constexpr (K == GlKind::Framebuffer) glDeleteFramebuffers(1, &name_);
    if constexpr (K == GlKind::Renderbuffer) glDeleteRenderbuffers(1, &name_);
    if constexpr (K == GlKind::Program) glDeleteProgram(name_);
    if constexpr (K == GlKind::Shader) glDeleteShader(name_);
    name_ = 0;
  }

  GLuint name_ = 0;
};

using GlBuffer = GlHandle<GlKind::Buffer>;
using GlVertexArray = GlHandle<GlKind::VertexArray>;
using GlTexture = GlHandle<GlKind::Texture>;
using GlFramebuffer = GlHandle<GlKind::Framebuffer>;
using GlRenderbuffer = GlHandle<GlKind::Renderbuffer>;
using GlProgram = GlHandle<GlKind::Program>;
using GlShader = GlHandle<GlKind::Shader>;

}  // namespace shelter::app
