/*
 * Draws a scene's particles as camera-facing discs with one instanced call. Each Draw refills the
 * staging vector through Gather, uploads it as per-instance data and lets the vertex shader grow
 * every instance into a quad. Init has to succeed first, since Draw relies on the program, uniform
 * locations and vertex array it makes.
 */
#include "app/desktop/ParticleRenderer.h"

#include "app/desktop/OverlayState.h"
#include "engine/core/Scene.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/particles/ParticlesSystem.h"

namespace shelter::app {
namespace {

// Vertex ids 0 to 3 become the corners (-1,-1), (1,-1), (-1,1) and (1,1). The size in w is the
// full width, hence the half: a particle of size 2 reaches 1 unit each way from its centre.
constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec4 iPositionSize;
layout(location = 1) in vec4 iColor;
uniform mat4 uViewProj;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vCorner;
out vec4 vColor;
void main() {
  // A strip of four corners made from the vertex index: no quad buffer needed.
  vec2 corner = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1)) * 2.0 - 1.0;
  vec3 world = iPositionSize.xyz + (uRight * corner.x + uUp * corner.y) * (iPositionSize.w * 0.5);
  vCorner = corner;
  vColor = iColor;
  gl_Position = uViewProj * vec4(world, 1.0);
}
)";

// Full alpha out to 0.6 of the radius, then a smooth fade: at 0.8 half the alpha is left, and from
// 1.0 outwards, the quad's corners included, the fragment is dropped.
constexpr const char* kFragment = R"(#version 330 core
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
  float edge = 1.0 - smoothstep(0.6, 1.0, length(vCorner));
  if (edge <= 0.0) discard;
  fragColor = vec4(vColor.rgb, vColor.a * edge);
}
)";

}  // namespace

bool ParticleRenderer::Init(std::string& error) {
  if (!program_.Build(kVertex, kFragment, error)) return false;
  viewProj_ = program_.Uniform("uViewProj");
  right_ = program_.Uniform("uRight");
  up_ = program_.Uniform("uUp");
  vao_ = GlVertexArray::Create();
  return true;
}

void ParticleRenderer::Gather(const Scene& scene) {
  staging_.clear();
  const ParticlesSystem* system = scene.FindSystem<ParticlesSystem>();
  if (!system) return;
  for (const ParticleEffect* effect : system->effects()) {
    const auto positions = effect->positions();
    const auto sizes = effect->sizes();
    const auto colors = effect->colors();
    // The positions set the count, so an effect's sizes and colours must be at least as many.
    for (std::size_t i = 0; i < positions.size(); ++i)
      staging_.push_back({glm::vec4(positions[i], sizes[i]), colors[i].ToVec4()});
  }
}

void ParticleRenderer::Draw(const Scene& scene, const glm::mat4& viewProj, const glm::vec3& right,
                            const glm::vec3& up, RenderStats& stats) {
  Gather(scene);
  if (staging_.empty()) return;
  glBindVertexArray(vao_.get());
  buffer_.Upload(staging_.data(), staging_.size() * sizeof(Particle));
  constexpr GLsizei stride = sizeof(Particle);
  glEnableVertexAttribArray(0);
  // The offsets count from the buffer bound to GL_ARRAY_BUFFER, so this needs the upload above to
  // leave its buffer bound.
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, stride, nullptr);
  // A divisor of 1 steps once per instance, so all four corners read the same particle.
  glVertexAttribDivisor(0, 1);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(sizeof(glm::vec4)));
  glVertexAttribDivisor(1, 1);

  program_.Use();
  glUniformMatrix4fv(viewProj_, 1, GL_FALSE, &viewProj[0][0]);
  glUniform3f(right_, right.x, right.y, right.z);
  glUniform3f(up_, up.x, up.y, up.z);
  BeginOverlay();
  const auto count = static_cast<GLsizei>(staging_.size());
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, count);
  // A strip of four vertices is two triangles, so 10 particles add 20.
  stats.Add(2u * static_cast<std::uint64_t>(count));
  EndOverlay();
  glBindVertexArray(0);
}

}  // namespace shelter::app
