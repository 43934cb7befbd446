#include "app/desktop/SceneRenderer.h"

#include "engine/render/Mesh.h"

#include <glm/glm.hpp>

#include <cstddef>

namespace shelter::app {
namespace {

// A mat4 input takes four consecutive locations, here 2 to 5, so the next free one is 6. These
// numbers must match the layout locations in kInstanceInputs.
constexpr GLuint kModel = 2;  // four slots, one per column
constexpr GLuint kColor = 6;
constexpr GLuint kDirt = 7;
constexpr GLuint kEmission = 8;

// For a scale of 2 along x, the normal's x is divided by 4 and then multiplied by 2, giving the
// half that an inverse transpose would. This holds while the matrix columns are perpendicular; a
// sheared model would get wrong normals. The 1e-8 floor avoids a division by zero when an axis is
// scaled flat.
constexpr const char* kInstanceInputs = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 iModel;
layout(location = 6) in vec4 iColor;
layout(location = 7) in vec4 iDirt;
layout(location = 8) in vec4 iEmission;
uniform mat4 uViewProj;
// The inverse transpose of a rotation-and-scale matrix is the matrix divided by the
// squared scale per axis, which saves an inverse per vertex.
vec3 WorldNormal() {
  mat3 m = mat3(iModel);
  vec3 s2 = max(vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2])), vec3(1e-8));
  return normalize(m * (aNormal / s2));
}
)";

// The light (a sun and a sky/ground ambient, no highlights) is lit per vertex: it is
// linear in the normal but for the sun's clamp, so across the flat faces most of the world
// is made of it is the same as per pixel, and on round shapes the difference is below a
// shade, while the software rasteriser interpolates one colour per pixel instead of four
// inputs and a normalize. Back faces are culled in every lit pass, so only front faces
// reach the fragments.
constexpr const char* kLitVertex = R"(
out vec4 vColor;
const vec3 kToSun = normalize(vec3(-0.4, 1.0, -0.55));
const vec3 kSun = vec3(0.78, 0.74, 0.66);
const vec3 kSky = vec3(0.50, 0.55, 0.62);
const vec3 kGround = vec3(0.30, 0.27, 0.24);
void main() {
  vec3 n = WorldNormal();
  vec3 base = mix(iColor.rgb, iDirt.rgb, iDirt.a);
  vec3 ambient = mix(kGround, kSky, n.y * 0.5 + 0.5);
  vColor = vec4(base * (ambient + kSun * max(dot(n, kToSun), 0.0)) + iEmission.rgb, iColor.a);
  gl_Position = uViewProj * (iModel * vec4(aPosition, 1.0));
}
)";

// Both passes colour their fragments in the vertex shader.
constexpr const char* kColourFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// Clip space spans 2 units across the viewport after the divide by w. A rim of 3 pixels on a 1920
// wide viewport is thus 3 * 2 / 1920 = 0.003125, and multiplying by clip.w cancels the later
// divide. A normal that points along the view has no direction on screen, so that vertex stays
// where it is.
constexpr const char* kOutlineVertex = R"(
uniform vec2 uViewport;
out vec4 vColor;
void main() {
  vec4 clip = uViewProj * (iModel * vec4(aPosition, 1.0));
  vec2 dir = (uViewProj * vec4(WorldNormal(), 0.0)).xy;
  float len = length(dir);
  // Pushed out in screen space, so the rim is as wide in pixels near and far.
  if (len > 1e-6) clip.xy += dir / len * iEmission.x * 2.0 / uViewport * clip.w;
  vColor = iColor;
  gl_Position = clip;
}
)";

// The first triangle of the engine's box says which way its meshes wind.
bool MeshesWindCounterClockwise() {
  // The cross product of two edges points to the side from which the triangle looks
  // counter-clockwise. If it agrees with the stored outward normal, the dot product is positive.
  const Mesh box = Mesh::Generate(MeshShape{MeshKind::Box});
  const glm::vec3 a = box.positions[box.indices[0]];
  const glm::vec3 b = box.positions[box.indices[1]];
  const glm::vec3 c = box.positions[box.indices[2]];
  return glm::dot(glm::cross(b - a, c - a), box.normals[box.indices[0]]) > 0.f;
}

}  // namespace

bool SceneRenderer::Init(std::string& error) {
  const std::string common = kInstanceInputs;
  if (!lit_.Build(common + kLitVertex, kColourFragment, error)) return false;
  if (!outline_.Build(common + kOutlineVertex, kColourFragment, error)) return false;
  litViewProj_ = lit_.Uniform("uViewProj");
  outlineViewProj_ = outline_.Uniform("uViewProj");
  outlineViewport_ = outline_.Uniform("uViewport");
  meshesCounterClockwise_ = MeshesWindCounterClockwise();
  return true;
}

void SceneRenderer::SetFrontFace(const glm::mat4& view) const {
  // A view that mirrors (the engine's left-handed world seen through GL's right-handed
  // view space) turns every triangle's winding around on the screen.
  const bool mirrored = glm::determinant(glm::mat3(view)) < 0.f;
  // Counter-clockwise meshes in a mirrored view appear clockwise, and clockwise ones appear
  // counter-clockwise; without mirroring the winding stays as it is. Culling in every pass depends
  // on this choice.
  glFrontFace(meshesCounterClockwise_ != mirrored ? GL_CCW : GL_CW);
}

void SceneRenderer::Draw(const Scene& scene, const glm::mat4& view, const glm::mat4& projection,
                         glm::ivec2 viewport, RenderStats& stats) {
  const glm::mat4 viewProj = projection * view;
  const float pixelsPerUnit = levelsOfDetail_ ? projection[1][1] * static_cast<float>(viewport.y) * 0.5f : 0.f;
  builder_.Build(scene, view, viewProj, lists_, pixelsPerUnit);
  UploadInstances();
  SetFrontFace(view);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);

  const std::size_t outlinesAt = lists_.opaque.size();
  const std::size_t transparentAt = outlinesAt + lists_.outlines.size();

  lit_.Use();
  glUniformMatrix4fv(litViewProj_, 1, GL_FALSE, &viewProj[0][0]);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glCullFace(GL_BACK);
  DrawPass({lists_.opaque, 0}, stats);

  if (!lists_.outlines.empty()) {
    outline_.Use();
    glUniformMatrix4fv(outlineViewProj_, 1, GL_FALSE, &viewProj[0][0]);
    glUniform2f(outlineViewport_, static_cast<float>(viewport.x), static_cast<float>(viewport.y));
    glCullFace(GL_FRONT);
    DrawPass({lists_.outlines, outlinesAt}, stats);
    glCullFace(GL_BACK);
  }

  if (!lists_.transparent.empty()) {
    lit_.Use();
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    DrawPass({lists_.transparent, transparentAt}, stats);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }
  glBindVertexArray(0);
}

// The order of the lists here fixes the offsets that Draw passes on to DrawPass.
void SceneRenderer::UploadInstances() {
  staging_.clear();
  for (const auto* list : {&lists_.opaque, &lists_.outlines, &lists_.transparent})
    for (const DrawItem& item : *list) staging_.push_back(item.instance);
  instanceBuffer_.Upload(staging_.data(), staging_.size() * sizeof(MeshInstance));
}

// Attribute pointers are stored in the bound vertex array, so the mesh's own must be bound before
// this call. They are set again for each batch because the same mesh can be drawn from another
// slice later.
void SceneRenderer::PointInstanceAttributes(std::size_t firstInstance) const {
  // GL 3.3 has no base instance, so each batch points the instance inputs at its slice.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_.id());
  constexpr GLsizei stride = sizeof(MeshInstance);
  const std::size_t base = firstInstance * sizeof(MeshInstance);
  auto point = [&](GLuint slot, std::size_t offset) {
    glEnableVertexAttribArray(slot);
    glVertexAttribPointer(slot, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(base + offset));
    glVertexAttribDivisor(slot, 1);
  };
  for (GLuint column = 0; column < 4; ++column)
    point(kModel + column, offsetof(MeshInstance, model) + column * sizeof(glm::vec4));
  point(kColor, offsetof(MeshInstance, color));
  point(kDirt, offsetof(MeshInstance, dirt));
  point(kEmission, offsetof(MeshInstance, emission));
}

void SceneRenderer::DrawPass(const Pass& pass, RenderStats& stats) {
  std::size_t i = 0;
  while (i < pass.items.size()) {
    const DrawItem& first = pass.items[i];
    std::size_t end = i + 1;
    // Only neighbours share a call, so the see-through pass keeps its back-to-front order.
    while (instancing_ && end < pass.items.size() && pass.items[end].mesh == first.mesh) ++end;
    const GpuMesh& gpu = meshes_.Get(*first.owner);
    glBindVertexArray(gpu.vao.get());
    PointInstanceAttributes(pass.firstInstance + i);
    const auto count = static_cast<GLsizei>(end - i);
    glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr, count);
    stats.Add(static_cast<std::uint64_t>(gpu.indexCount / 3) * static_cast<std::uint64_t>(count));
    i = end;
  }
}

}  // namespace shelter::app
