#include "app/desktop/DrawListBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/RenderWorld.h"

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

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

// The names are looked up once, on the first call, so resolving a material costs no name lookups
// afterwards.
const Ids& PropertyIds() {
  static const Ids ids;
  return ids;
}

float FloatOr(const Material& m, int id, float fallback) { return m.HasFloat(id) ? m.GetFloat(id) : fallback; }

// Opaque batches group by mesh so one draw call serves every copy of a shape; inside a
// batch the nearest copies go first, so the depth test spares what they hide.
bool ByMeshNearFirst(const DrawItem& a, const DrawItem& b) {
  if (a.mesh != b.mesh) return a.mesh < b.mesh;
  return a.depth != b.depth ? a.depth < b.depth : a.order < b.order;
}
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

// Spheres and capsules: round both ways, they are most of the frame's triangles (a capsule
// of 24 segments is over a thousand). Cylinders and cones are round one way only and cost
// a few dozen; coarser ones would save little and split their runs into more calls.
bool HasLevels(MeshKind kind) { return kind == MeshKind::Sphere || kind == MeshKind::Capsule; }

// How far an N-gon's edge strays inside its circle, in parts of the radius.
float Sagitta(int segments) { return 1.f - std::cos(glm::pi<float>() / static_cast<float>(segments)); }

constexpr float kMaxStrayPixels = 0.5f;

}  // namespace

int DrawListBuilder::LevelFor(float radiusPixels) {
  int level = 0;
  for (int i = 1; i < static_cast<int>(kLevelSegments.size()); ++i)
    if (radiusPixels * Sagitta(kLevelSegments[static_cast<std::size_t>(i)]) <= kMaxStrayPixels) level = i;
  return level;
}

MeshShape DrawListBuilder::LevelShape(const MeshShape& unit, int level) {
  MeshShape shape = unit;
  if (level <= 0 || !HasLevels(unit.kind)) return shape;
  const int segments = std::min(unit.segments, kLevelSegments[static_cast<std::size_t>(level)]);
  if (segments == unit.segments) return shape;
  shape.segments = segments;
  // Bands along the profile no finer than the segments around it: a sphere's half circle
  // takes half the segments, each dome of a capsule a quarter (a capsule's own twelve bands
  // a dome, at 24 segments, are twice what its outline shows).
  const float share = static_cast<float>(segments) / static_cast<float>(unit.segments);
  const int rings = static_cast<int>(std::ceil(static_cast<float>(unit.rings) * share));
  if (unit.kind == MeshKind::Sphere) shape.rings = std::clamp(rings, 2, unit.rings);
  if (unit.kind == MeshKind::Capsule) shape.rings = std::clamp(std::min(rings, (segments + 3) / 4), 1, unit.rings);
  return shape;
}

DrawListBuilder::DrawListBuilder() {
  // Room for twice the spares before the table rehashes.
  units_.reserve(2 * kSpareUnits);
  spareUnits_.reserve(kSpareUnits);
  for (std::size_t i = 0; i < kSpareUnits; ++i) spareUnits_.push_back(units_.extract(units_.try_emplace(nullptr).first));
}

const DrawListBuilder::UnitShape& DrawListBuilder::UnitOf(const std::shared_ptr<const Mesh>& mesh) const {
  auto found = units_.find(mesh.get());
  if (found == units_.end() && !spareUnits_.empty()) {
    Units::node_type node = std::move(spareUnits_.back());
    spareUnits_.pop_back();
    node.key() = mesh.get();
    found = units_.insert(std::move(node)).position;
  } else if (found == units_.end()) {
    found = units_.try_emplace(mesh.get()).first;
  }
  UnitShape& unit = found->second;
  if (unit.source.lock() == mesh) return unit;
  unit.source = mesh;
  unit.levels = {};
  unit.round = false;
  MeshShape shape;
  // Only the shared primitive itself: a private copy may have been edited after it was made.
  if (mesh->shape.kind == MeshKind::Custom || Mesh::Primitive(mesh->shape) != mesh ||
      !UnitShapeOf(mesh->shape, shape, unit.scale))
    return unit;
  unit.round = HasLevels(shape.kind);
  // Levels the shape's own segments already reach share the finer level's mesh.
  MeshShape previous;
  for (std::size_t level = 0; level < unit.levels.size(); ++level) {
    const MeshShape drawn = LevelShape(shape, static_cast<int>(level));
    const bool same = level > 0 && drawn.segments == previous.segments && drawn.rings == previous.rings;
    unit.levels[level] = same ? unit.levels[level - 1] : Mesh::Primitive(drawn);
    previous = drawn;
    if (!unit.round) break;
  }
  return unit;
}

// Opacity is the product of three factors: base alpha 0.8, alpha property 0.5 and transparency
// 0.25 give 0.8 * 0.5 * 0.75 = 0.3, so the material is blended. Absent properties count as fully
// opaque.
bool DrawListBuilder::Resolve(const Material& m, MeshInstance& out) {
  const Ids& ids = PropertyIds();
  const Color base = m.GetColor(ids.color);
  const Color dirt = m.HasColor(ids.dirtColor) ? m.GetColor(ids.dirtColor) : Color(0.35f, 0.27f, 0.18f);
  const float dirtAmount = std::clamp(FloatOr(m, ids.dirtAmount, 0.f), 0.f, 1.f);
  const float fade = 1.f - std::clamp(FloatOr(m, ids.transparency, 0.f), 0.f, 1.f);
  const float alpha = std::clamp(base.a * FloatOr(m, ids.alpha, 1.f) * fade, 0.f, 1.f);
  out.color = glm::vec4(base.r, base.g, base.b, alpha);
  out.dirt = glm::vec4(dirt.r, dirt.g, dirt.b, dirtAmount);
  // Add reuses one instance for all slots, so without this reset a glowing slot would pass its
  // emission on to the next.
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
  // Each plane is left unnormalised, since only the sign of the distance is tested.
  const glm::vec4 planes[6] = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
  for (const glm::vec4& p : planes) {
    const glm::vec3 corner(p.x >= 0.f ? box.max.x : box.min.x, p.y >= 0.f ? box.max.y : box.min.y,
                           p.z >= 0.f ? box.max.z : box.min.z);
    if (glm::dot(glm::vec3(p), corner) + p.w < 0.f) return false;
  }
  // A box near a frustum edge can pass without being visible; that costs a draw but never loses a
  // visible mesh.
  return true;
}

void DrawListBuilder::Build(const Scene& scene, const glm::mat4& view, const glm::mat4& viewProj,
                            DrawLists& out, float pixelsPerUnit) const {
  out.Clear();
  const RenderWorld* world = scene.FindSystem<RenderWorld>();
  if (!world) return;
  for (const MeshRenderer* renderer : world->renderers()) {
    if (!renderer->visible() || !renderer->mesh || renderer->mesh->indices.empty()) continue;
    if (!InFrustum(viewProj, renderer->worldBounds())) continue;
    Add(*renderer, view, pixelsPerUnit, out);
  }
  std::sort(out.opaque.begin(), out.opaque.end(), ByMeshNearFirst);
  std::sort(out.outlines.begin(), out.outlines.end(), ByMeshNearFirst);
  std::sort(out.transparent.begin(), out.transparent.end(), BackToFront);
}

void DrawListBuilder::Add(const MeshRenderer& renderer, const glm::mat4& view, float pixelsPerUnit,
                          DrawLists& out) const {
  DrawItem item;
  item.mesh = renderer.mesh.get();
  item.owner = &renderer.mesh;
  item.instance.model = renderer.transform().localToWorldMatrix();
  const glm::vec3 centre = renderer.worldBounds().center();
  item.depth = -(view * glm::vec4(centre, 1.f)).z;
  if (const UnitShape& unit = UnitOf(renderer.mesh); unit.levels[0]) {
    item.instance.model = glm::scale(item.instance.model, unit.scale);
    int level = 0;
    if (unit.round && pixelsPerUnit > 0.f) {
      // The unit shapes' round radius is half a unit across x and z; the eye's near side
      // of the shape is closer than its centre, which only errs towards more detail.
      const glm::mat4& m = item.instance.model;
      const float radius = 0.5f * std::max(glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[2])));
      const float distance = item.depth - radius;
      level = distance > 0.f ? LevelFor(radius * pixelsPerUnit / distance) : 0;
    }
    const auto& chosen = unit.levels[static_cast<std::size_t>(level)];
    item.mesh = chosen.get();
    item.owner = &chosen;
  }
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
