#include "app/desktop/DrawListBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/RenderWorld.h"

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace shelter::app {
namespace {

struct Ids {
  int color = Material::PropertyToID(Material::kColor);
  int dirtColor = Material::PropertyToID(Material::kDirtColor);
  int dirtAmount = Material::PropertyToID(Material::kDirtAmount);
  int transparency = Material::PropertyToID(Material::kTransparency);
  int alpha = Material::PropertyToID(Material::kAlpha);
  int emission = Material::PropertyToID(Material::kEmissionColor);
};

const Ids& PropertyIds() {
  static const Ids ids;
  return ids;
}

float FloatOr(const Material& m, int id, float fallback) { return m.HasFloat(id) ? m.GetFloat(id) : fallback; }

// Opaque batches group by mesh so one draw call serves every copy of a shape.
bool ByMesh(const DrawItem& a, const DrawItem& b) { return a.mesh < b.mesh; }
bool BackToFront(const DrawItem& a, const DrawItem& b) {
  return a.depth != b.depth ? a.depth > b.depth : a.order < b.order;
}

// The unit shape of a generated primitive and the stretch that gives `shape` back: exact
// for every kind (a capsule only scales evenly, so capsules of one slenderness share).
// Normals follow through the shaders' inverse-transpose of the matrix.
bool UnitShapeOf(const MeshShape& shape, MeshShape& unit, glm::vec3& scale) {
  unit = shape;
  const MeshShape defaults;
  switch (shape.kind) {
    case MeshKind::Box:
      unit.size = glm::vec3(1.f);
      scale = shape.size;
      break;
    case MeshKind::Plane:
      unit.size = glm::vec3(1.f);
      scale = glm::vec3(shape.size.x, 1.f, shape.size.z);
      break;
    case MeshKind::Sphere:
      unit.radius = defaults.radius;
      scale = glm::vec3(shape.radius / defaults.radius);
      break;
    case MeshKind::Cylinder:
    case MeshKind::Cone:
      unit.radius = defaults.radius;
      unit.height = 1.f;
      scale = glm::vec3(shape.radius / defaults.radius, shape.height, shape.radius / defaults.radius);
      break;
    case MeshKind::Capsule:
      unit.radius = defaults.radius;
      unit.height = std::max(shape.height * defaults.radius / shape.radius, 2.f * defaults.radius);
      scale = glm::vec3(shape.radius / defaults.radius);
      break;
    case MeshKind::Custom: return false;
  }
  return scale.x > 0.f && scale.y > 0.f && scale.z > 0.f;
}

}  // namespace

const DrawListBuilder::UnitShape& DrawListBuilder::UnitOf(const std::shared_ptr<const Mesh>& mesh) const {
  UnitShape& unit = units_[mesh.get()];
  if (unit.source.lock() == mesh) return unit;
  unit.source = mesh;
  unit.mesh.reset();
  MeshShape shape;
  // Only the shared primitive itself: a private copy may have been edited after it was made.
  if (mesh->shape.kind != MeshKind::Custom && Mesh::Primitive(mesh->shape) == mesh &&
      UnitShapeOf(mesh->shape, shape, unit.scale))
    unit.mesh = Mesh::Primitive(shape);
  return unit;
}

bool DrawListBuilder::Resolve(const Material& m, MeshInstance& out) {
  const Ids& ids = PropertyIds();
  const Color base = m.GetColor(ids.color);
  const Color dirt = m.HasColor(ids.dirtColor) ? m.GetColor(ids.dirtColor) : Color(0.35f, 0.27f, 0.18f);
  const float dirtAmount = std::clamp(FloatOr(m, ids.dirtAmount, 0.f), 0.f, 1.f);
  const float fade = 1.f - std::clamp(FloatOr(m, ids.transparency, 0.f), 0.f, 1.f);
  const float alpha = std::clamp(base.a * FloatOr(m, ids.alpha, 1.f) * fade, 0.f, 1.f);
  out.color = glm::vec4(base.r, base.g, base.b, alpha);
  out.dirt = glm::vec4(dirt.r, dirt.g, dirt.b, dirtAmount);
  out.emission = glm::vec4(0.f);
  if (m.IsKeywordEnabled(Material::kEmissionKeyword)) {
    const Color e = m.GetColor(ids.emission);
    out.emission = glm::vec4(e.r, e.g, e.b, 0.f);
  }
  return m.transparent() || alpha < 0.999f;
}

bool DrawListBuilder::InFrustum(const glm::mat4& viewProj, const Bounds& box) {
  // Gribb-Hartmann planes from the rows of the matrix; a box is out only when all its
  // corners lie behind one plane (the "positive vertex" test).
  const glm::mat4 t = glm::transpose(viewProj);
  const glm::vec4 planes[6] = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
  for (const glm::vec4& p : planes) {
    const glm::vec3 corner(p.x >= 0.f ? box.max.x : box.min.x, p.y >= 0.f ? box.max.y : box.min.y,
                           p.z >= 0.f ? box.max.z : box.min.z);
    if (glm::dot(glm::vec3(p), corner) + p.w < 0.f) return false;
  }
  return true;
}

void DrawListBuilder::Build(const Scene& scene, const glm::mat4& view, const glm::mat4& viewProj,
                            DrawLists& out) const {
  out.Clear();
  const RenderWorld* world = scene.FindSystem<RenderWorld>();
  if (!world) return;
  for (const MeshRenderer* renderer : world->renderers()) {
    if (!renderer->visible() || !renderer->mesh || renderer->mesh->indices.empty()) continue;
    if (!InFrustum(viewProj, renderer->worldBounds())) continue;
    Add(*renderer, view, out);
  }
  std::sort(out.opaque.begin(), out.opaque.end(), ByMesh);
  std::sort(out.outlines.begin(), out.outlines.end(), ByMesh);
  std::sort(out.transparent.begin(), out.transparent.end(), BackToFront);
}

void DrawListBuilder::Add(const MeshRenderer& renderer, const glm::mat4& view, DrawLists& out) const {
  DrawItem item;
  item.mesh = renderer.mesh.get();
  item.owner = &renderer.mesh;
  item.instance.model = renderer.transform().localToWorldMatrix();
  if (const UnitShape& unit = UnitOf(renderer.mesh); unit.mesh) {
    item.mesh = unit.mesh.get();
    item.owner = &unit.mesh;
    item.instance.model = glm::scale(item.instance.model, unit.scale);
  }
  const glm::vec3 centre = renderer.worldBounds().center();
  item.depth = -(view * glm::vec4(centre, 1.f)).z;
  for (const auto& material : renderer.sharedMaterials()) {
    if (!material) continue;
    const bool blended = Resolve(*material, item.instance);
    if (item.instance.color.a <= 0.f) continue;
    auto& list = blended ? out.transparent : out.opaque;
    item.order = static_cast<std::uint32_t>(list.size());
    list.push_back(item);
  }
  const Outline* outline = renderer.outline();
  if (!outline) return;
  DrawItem hull = item;
  hull.instance.color = outline->color.ToVec4();
  hull.instance.emission = glm::vec4(outline->width, 0.f, 0.f, 0.f);
  out.outlines.push_back(hull);
}

}  // namespace shelter::app
