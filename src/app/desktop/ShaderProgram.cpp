/*
 * Compiles a vertex and a fragment shader and links them into a program, putting GL's log into the
 * caller's error string when a step fails. Under Emscripten each source is first rewritten for
 * WebGL2.
 */
#include "app/desktop/ShaderProgram.h"

#include <string>
#include <vector>

namespace shelter::app {
namespace {

std::string ShaderLog(GLuint shader) {
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // GL's length counts the closing null, which therefore stays in the string as its last
  // character; with no log the string is a single null.
  std::string log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
  glGetShaderInfoLog(shader, length, nullptr, log.data());
  return log;
}

#ifdef __EMSCRIPTEN__
// WebGL2 reads GLSL ES 3.00: the same shaders under its version line, with the default
// precisions ES asks for.
std::string ForWebGl(std::string_view source) {
  // Only a source that opens with exactly this text is rewritten. The precision lines go after the
  // version because GLSL wants #version first.
  constexpr std::string_view kDesktop = "#version 330 core";
  if (source.substr(0, kDesktop.size()) != kDesktop) return std::string(source);
  return "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision mediump sampler2D;" +
         std::string(source.substr(kDesktop.size()));
}
#endif

bool Compile(GLenum type, std::string_view source, GlShader& out, std::string& error) {
#ifdef __EMSCRIPTEN__
  // The view is pointed at this string, so it has to live until glShaderSource has copied the
  // text.
  const std::string webSource = ForWebGl(source);
  source = webSource;
#endif
  out = GlShader(glCreateShader(type));
  const char* text = source.data();
  // The length is passed because a string_view need not end in a null.
  const GLint length = static_cast<GLint>(source.size());
  glShaderSource(out.get(), 1, &text, &length);
  glCompileShader(out.get());
  GLint ok = GL_FALSE;
  glGetShaderiv(out.get(), GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return true;
  error = (type == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + ShaderLog(out.get());
  return false;
}

}  // namespace

bool ShaderProgram::Build(std::string_view vertexSource, std::string_view fragmentSource, std::string& error) {
  GlShader vs;
  GlShader fs;
  if (!Compile(GL_VERTEX_SHADER, vertexSource, vs, error)) return false;
  if (!Compile(GL_FRAGMENT_SHADER, fragmentSource, fs, error)) return false;
  // Replaced only once both shaders compile, so a compile error leaves an earlier program in
  // place, while a link error does not.
  program_ = GlProgram::Create();
  glAttachShader(program_.get(), vs.get());
  glAttachShader(program_.get(), fs.get());
  glLinkProgram(program_.get());
  GLint ok = GL_FALSE;
  glGetProgramiv(program_.get(), GL_LINK_STATUS, &ok);
  if (ok == GL_TRUE) return true;
  GLint length = 0;
  glGetProgramiv(program_.get(), GL_INFO_LOG_LENGTH, &length);
  std::string log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
  // The program's log has its own query, so ShaderLog cannot serve here.
  glGetProgramInfoLog(program_.get(), length, nullptr, log.data());
  error = "link: " + log;
  return false;
}

}  // namespace shelter::app
