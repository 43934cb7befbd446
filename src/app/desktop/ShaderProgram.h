#pragma once
// A linked vertex + fragment program. Compile and link errors come back as text rather
// than exceptions from the GL, so the front end can log them and fall back to headless.
#include "app/desktop/GlHandle.h"

#include <string>
#include <string_view>

namespace shelter::app {

class ShaderProgram {
 public:
  // False with the driver's log in `error`.
  bool Build(std::string_view vertexSource, std::string_view fragmentSource, std::string& error);
  GLuint id() const { return program_.get(); }
  // -1 for a uniform the driver optimised away, which glUniform* ignores.
  GLint Uniform(const char* name) const { return glGetUniformLocation(program_.get(), name); }
  void Use() const { glUseProgram(program_.get()); }

 private:
  GlProgram program_;
};

}  // namespace shelter::app
