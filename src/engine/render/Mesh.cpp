/*
 * Builds vertex and index lists for simple shapes from a MeshShape and shares the results.
 * Primitive first has Canonical repair the shape, then looks it up in a process-wide cache under a
 * lock and calls Generate only for a shape not yet stored. Generate picks a Build function by
 * kind; these append through Builder, which hands back vertex indices and filters triangles, and
 * the bounds are computed last. Triangles are wound counter-clockwise seen from the side their
 * normals point to, and the shapes are centred on the origin.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Log.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <map>
#include <mutex>
#include <tuple>

namespace shelter {
namespace {

constexpr std::array<std::pair<MeshKind, std::string_view>, 7> kKindNames{{
    {MeshKind::Custom, "custom"},
    {MeshKind::Box, "box"},
    {MeshKind::Sphere, "sphere"},
    {MeshKind::Cylinder, "cylinder"},
    {MeshKind::Cone, "cone"},
    {MeshKind::Capsule, "capsule"},
    {MeshKind::Plane, "plane"},
}};

// Also caps rings and subdivisions. A plane of 256 cells per side has 257 * 257 = 66049 vertices,
// more than 16-bit indices can address.
constexpr int kMaxSegments = 256;
constexpr float kTau = glm::two_pi<float>();
constexpr float kPi = glm::pi<float>();

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

float PositiveOr(float value, float fallback, std::string_view what, MeshKind kind) {
  // Zero, negative, infinite and NaN values all end in the fallback. Keeping NaN out also matters
  // to the cache, whose map needs keys with a consistent order.
  if (std::isfinite(value) && value > 0.f) return value;
  Log::Errorf("Mesh {}: {} must be a positive number, got {}; using {}", MeshKindName(kind), what, value, fallback);
  return fallback;
}

int ClampCount(int value, int lo, std::string_view what, MeshKind kind) {
  if (value >= lo && value <= kMaxSegments) return value;
  const int fixed = std::clamp(value, lo, kMaxSegments);
  Log::Errorf("Mesh {}: {} must be in [{}, {}], got {}; using {}", MeshKindName(kind), what, lo, kMaxSegments, value, fixed);
  return fixed;
}

// Appends vertices and triangles; skips triangles of zero area, which poles and flat
// parts of some shapes would otherwise produce.
class Builder {
 public:
  explicit Builder(Mesh& mesh) : mesh_(mesh) {}

  // Normalises n, so callers may pass a direction of any length, as BuildCone does, but not zero.
  // The returned index is what Triangle and Quad take.
  std::uint32_t Vertex(const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv) {
    mesh_.positions.push_back(p);
    mesh_.normals.push_back(glm::normalize(n));
    mesh_.uvs.push_back(uv);
    return static_cast<std::uint32_t>(mesh_.positions.size() - 1);
  }
  void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto& p = mesh_.positions;
    const glm::vec3 area = glm::cross(p[b] - p[a], p[c] - p[a]);
    // The cross product is twice the triangle's area long, so this drops areas below about 5e-8.
    // The vertices stay in the mesh either way.
    if (glm::dot(area, area) < 1e-14f) return;
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
  }
  // a, b, c, d counter-clockwise seen from the front.
  void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    // Splitting along a-c lets a quad lose just one half: on a sphere's top row a and b are the
    // same point, so the first triangle is dropped and the second kept.
    Triangle(a, b, c);
    Triangle(a, c, d);
  }

 private:
  Mesh& mesh_;
};

void BuildBox(Mesh& mesh, const glm::vec3& size) {
  struct Face {
    glm::vec3 n, u, v;  // u x v = n
  };
  // With u x v = n the corner order below is counter-clockwise from outside; swapping u and v in a
  // row would turn that face inside out.
  static constexpr std::array<Face, 6> kFaces{{
      {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
      {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
      {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
      {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
      {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
      {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
  }};
  Builder b(mesh);
  for (const Face& f : kFaces) {
    auto corner = [&](float su, float sv) {
      // For the +x face with size (2, 4, 6), corner(-1, -1) is (1, -1, 1) * 0.5 * size = (1, -2,
      // 3), with uv (0, 0).
      const glm::vec3 p = (f.n + su * f.u + sv * f.v) * 0.5f * size;
      return b.Vertex(p, f.n, {(su + 1.f) * 0.5f, (sv + 1.f) * 0.5f});
    };
    const auto v0 = corner(-1, -1), v1 = corner(1, -1), v2 = corner(1, 1), v3 = corner(-1, 1);
    b.Quad(v0, v1, v2, v3);
  }
}

// Growing theta turns from +x towards +z, clockwise seen from above. The winding of the rows, caps
// and cone sides depends on this direction.
glm::vec3 OnCircle(float theta) { return {std::cos(theta), 0.f, std::sin(theta)}; }

// Rows of vertices from top to bottom, `segments` + 1 per row (the seam is doubled for
// its uvs); consecutive rows are joined with quads.
void JoinRows(Builder& b, std::uint32_t first, int rows, int segments) {
  const auto stride = static_cast<std::uint32_t>(segments + 1);
  for (int r = 0; r + 1 < rows; ++r) {
    for (int j = 0; j < segments; ++j) {
      // With 24 segments the stride is 25, so row 1, column 2 is first + 27 and the vertex below
      // it first + 52.
      const std::uint32_t a = first + static_cast<std::uint32_t>(r) * stride + static_cast<std::uint32_t>(j);
      b.Quad(a, a + 1, a + stride + 1, a + stride);
    }
  }
}

// Rows from the top pole down, joined with quads. A sphere has `bands` bands pole to pole;
// a capsule has `bands` per dome and its two equator rows pulled `halfGap` apart.
void BuildRoundBody(Mesh& mesh, float radius, float halfGap, int segments, int bands, bool capsule) {
  struct Row {
    float phi, offset;
  };
  std::vector<Row> rows;
  const auto fb = static_cast<float>(bands);
  if (!capsule) {
    for (int i = 0; i <= bands; ++i) rows.push_back({static_cast<float>(i) / fb * kPi, 0.f});
  } else {
    // With 2 bands the upper dome has phi at 0, 45 and 90 degrees from the top pole, the lower at
    // 90, 135 and 180. The doubled equator gives the straight side; if halfGap is 0 its triangles
    // have no area and Builder drops them.
    for (int i = 0; i <= bands; ++i) rows.push_back({static_cast<float>(i) / fb * kPi * 0.5f, halfGap});
    for (int i = 0; i <= bands; ++i) rows.push_back({(1.f + static_cast<float>(i) / fb) * kPi * 0.5f, -halfGap});
  }
  Builder b(mesh);
  const float totalHeight = 2.f * (radius + halfGap);
  for (const Row& row : rows) {
    for (int j = 0; j <= segments; ++j) {
      const float u = static_cast<float>(j) / static_cast<float>(segments);
      const glm::vec3 n = std::sin(row.phi) * OnCircle(u * kTau) + glm::vec3(0.f, std::cos(row.phi), 0.f);
      const glm::vec3 p = n * radius + glm::vec3(0.f, row.offset, 0.f);
      b.Vertex(p, n, {u, (p.y + totalHeight * 0.5f) / totalHeight});
    }
  }
  JoinRows(b, 0, static_cast<int>(rows.size()), segments);
}

// Uses its own centre and rim vertices, since the sides' normals do not point along y. The rim
// must directly follow the centre, as first is derived from it.
void BuildCap(Builder& b, float radius, float y, int segments, bool facingUp) {
  const glm::vec3 n(0.f, facingUp ? 1.f : -1.f, 0.f);
  const auto centre = b.Vertex({0.f, y, 0.f}, n, {0.5f, 0.5f});
  const auto first = centre + 1;
  for (int j = 0; j <= segments; ++j) {
    const glm::vec3 c = OnCircle(static_cast<float>(j) / static_cast<float>(segments) * kTau);
    b.Vertex(c * radius + glm::vec3(0.f, y, 0.f), n, {0.5f + c.x * 0.5f, 0.5f + c.z * 0.5f});
  }
  for (int j = 0; j < segments; ++j) {
    const auto p = first + static_cast<std::uint32_t>(j);
    if (facingUp) {
      b.Triangle(centre, p + 1, p);
    } else {
      b.Triangle(centre, p, p + 1);
    }
  }
}

void BuildCylinder(Mesh& mesh, float radius, float height, int segments) {
  Builder b(mesh);
  const float top = height * 0.5f;
  for (int row = 0; row < 2; ++row) {
    for (int j = 0; j <= segments; ++j) {
      const float u = static_cast<float>(j) / static_cast<float>(segments);
      const glm::vec3 n = OnCircle(u * kTau);
      b.Vertex(n * radius + glm::vec3(0.f, row == 0 ? top : -top, 0.f), n, {u, row == 0 ? 1.f : 0.f});
    }
  }
  // The side vertices are the first ones in the mesh, hence the start index 0; the caps append
  // theirs afterwards. 24 segments give 50 side and 52 cap vertices.
  JoinRows(b, 0, 2, segments);
  BuildCap(b, radius, top, segments, true);
  BuildCap(b, radius, -top, segments, false);
}

void BuildCone(Mesh& mesh, float radius, float height, int segments) {
  Builder b(mesh);
  const float top = height * 0.5f;
  auto slantNormal = [&](float theta) {
    const glm::vec3 c = OnCircle(theta);
    // Perpendicular to the slope, which runs by (radius, -height) outwards and down. For radius 3
    // and height 4 the normal is (4, 3), and 3 * 4 - 4 * 3 = 0.
    return glm::vec3(c.x * height, radius, c.z * height);
  };
  // One apex per segment so each side triangle gets a normal of its own direction.
  const std::uint32_t apexFirst = 0;
  for (int j = 0; j < segments; ++j) {
    // The half step aims the apex normal at the middle of its segment: with 4 segments the first
    // points to 45 degrees.
    const float theta = (static_cast<float>(j) + 0.5f) / static_cast<float>(segments) * kTau;
    b.Vertex({0.f, top, 0.f}, slantNormal(theta), {(static_cast<float>(j) + 0.5f) / static_cast<float>(segments), 1.f});
  }
  const auto baseFirst = static_cast<std::uint32_t>(segments);
  for (int j = 0; j <= segments; ++j) {
    const float u = static_cast<float>(j) / static_cast<float>(segments);
    b.Vertex(OnCircle(u * kTau) * radius + glm::vec3(0.f, -top, 0.f), slantNormal(u * kTau), {u, 0.f});
  }
  for (int j = 0; j < segments; ++j) {
    const auto base = baseFirst + static_cast<std::uint32_t>(j);
    b.Triangle(apexFirst + static_cast<std::uint32_t>(j), base + 1, base);
  }
  BuildCap(b, radius, -top, segments, false);
}

void BuildPlane(Mesh& mesh, const glm::vec2& size, int cells) {
  Builder b(mesh);
  for (int i = 0; i <= cells; ++i) {
    for (int k = 0; k <= cells; ++k) {
      const glm::vec2 t(static_cast<float>(i) / static_cast<float>(cells), static_cast<float>(k) / static_cast<float>(cells));
      b.Vertex({(t.x - 0.5f) * size.x, 0.f, (t.y - 0.5f) * size.y}, {0.f, 1.f, 0.f}, t);
    }
  }
  const auto stride = static_cast<std::uint32_t>(cells + 1);
  for (int i = 0; i < cells; ++i) {
    for (int k = 0; k < cells; ++k) {
      const std::uint32_t a = static_cast<std::uint32_t>(i) * stride + static_cast<std::uint32_t>(k);
      b.Quad(a, a + 1, a + stride + 1, a + stride);
    }
  }
}

using CacheKey = std::tuple<int, float, float, float, float, float, int, int, int>;

// A field that changes the geometry has to be in the key, or two different shapes would share one
// mesh.
CacheKey KeyOf(const MeshShape& s) {
  return {static_cast<int>(s.kind), s.size.x, s.size.y, s.size.z, s.radius, s.height, s.segments, s.rings, s.subdivisions};
}

struct Cache {
  std::mutex mutex;
  std::map<CacheKey, std::shared_ptr<const Mesh>> meshes;
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}

}  // namespace

std::string_view MeshKindName(MeshKind kind) {
  for (const auto& [k, name] : kKindNames)
    if (k == kind) return name;
  return "unknown";
}

std::optional<MeshKind> ParseMeshKind(std::string_view name) {
  for (const auto& [k, n] : kKindNames)
    if (EqualsIgnoreCase(n, name)) return k;
  return std::nullopt;
}

// Copies only the fields the kind uses, so a sphere asked for with an odd size shares its cache
// entry with a plain one. Values in range pass through unchanged, which lets Generate canonicalise
// again what Primitive already did.
MeshShape MeshShape::Canonical() const {
  MeshShape out;  // defaults, so unused fields compare equal
  out.kind = kind;
  const MeshShape defaults;
  switch (kind) {
    case MeshKind::Box:
      out.size = {PositiveOr(size.x, 1.f, "size.x", kind), PositiveOr(size.y, 1.f, "size.y", kind),
                  PositiveOr(size.z, 1.f, "size.z", kind)};
      break;
    case MeshKind::Plane:
      out.size = {PositiveOr(size.x, 1.f, "size.x", kind), defaults.size.y, PositiveOr(size.z, 1.f, "size.z", kind)};
      out.subdivisions = ClampCount(subdivisions, 1, "subdivisions", kind);
      break;
    case MeshKind::Sphere:
      out.radius = PositiveOr(radius, defaults.radius, "radius", kind);
      out.segments = ClampCount(segments, 3, "segments", kind);
      // A sphere needs two bands, as one would join pole to pole with no area; a capsule's rings
      // count per dome, so one is enough there.
      out.rings = ClampCount(rings, 2, "rings", kind);
      break;
    case MeshKind::Capsule:
      out.radius = PositiveOr(radius, defaults.radius, "radius", kind);
      out.height = PositiveOr(height, 2.f * out.radius, "height", kind);
      // Radius is settled first because it sets the least height. Radius 0.5 with height 0.6 would
      // make the half gap 0.6 * 0.5 - 0.5 = -0.2 and push the domes into each other; raised to 1,
      // the gap is 0.
      if (out.height < 2.f * out.radius) {
        Log::Errorf("Mesh capsule: height {} is less than its diameter {}; using the diameter", out.height, 2.f * out.radius);
        out.height = 2.f * out.radius;
      }
      out.segments = ClampCount(segments, 3, "segments", kind);
      out.rings = ClampCount(rings, 1, "rings", kind);
      break;
    case MeshKind::Cylinder:
    case MeshKind::Cone:
      out.radius = PositiveOr(radius, defaults.radius, "radius", kind);
      out.height = PositiveOr(height, defaults.height, "height", kind);
      out.segments = ClampCount(segments, 3, "segments", kind);
      break;
    case MeshKind::Custom:
      break;
  }
  return out;
}

void Mesh::RecalculateBounds() {
  if (positions.empty()) {
    bounds = {};
    return;
  }
  bounds = {positions.front(), positions.front()};
  for (const auto& p : positions) bounds.Encapsulate(p);
}

Mesh Mesh::Generate(const MeshShape& requested) {
  const MeshShape s = requested.Canonical();
  Mesh mesh;
  mesh.shape = s;
  mesh.name = std::string(MeshKindName(s.kind));
  switch (s.kind) {
    case MeshKind::Box: BuildBox(mesh, s.size); break;
    case MeshKind::Sphere: BuildRoundBody(mesh, s.radius, 0.f, s.segments, s.rings, false); break;
    // The third argument is half the straight part: height 2 and radius 0.5 leave 0.5 on each side
    // of the centre.
    case MeshKind::Capsule: BuildRoundBody(mesh, s.radius, s.height * 0.5f - s.radius, s.segments, s.rings, true); break;
    case MeshKind::Cylinder: BuildCylinder(mesh, s.radius, s.height, s.segments); break;
    case MeshKind::Cone: BuildCone(mesh, s.radius, s.height, s.segments); break;
    case MeshKind::Plane: BuildPlane(mesh, {s.size.x, s.size.z}, s.subdivisions); break;
    case MeshKind::Custom: Log::Error("Mesh: a custom mesh cannot be generated; it is empty"); break;
  }
  mesh.RecalculateBounds();
  return mesh;
}

std::shared_ptr<const Mesh> Mesh::Primitive(const MeshShape& shape) {
  const MeshShape canonical = shape.Canonical();
  Cache& cache = TheCache();
  // Held while the mesh is built, so threads asking for the same shape get one mesh. Generate must
  // therefore not call Primitive or CachedCount, which take the same lock.
  std::lock_guard lock(cache.mutex);
  auto& slot = cache.meshes[KeyOf(canonical)];
  if (!slot) slot = std::make_shared<const Mesh>(Generate(canonical));
  return slot;
}

std::shared_ptr<const Mesh> Mesh::Box(const glm::vec3& size) {
  return Primitive({.kind = MeshKind::Box, .size = size});
}
std::shared_ptr<const Mesh> Mesh::Sphere(float radius) {
  return Primitive({.kind = MeshKind::Sphere, .radius = radius});
}
std::shared_ptr<const Mesh> Mesh::Cylinder(float radius, float height) {
  return Primitive({.kind = MeshKind::Cylinder, .radius = radius, .height = height});
}
std::shared_ptr<const Mesh> Mesh::Cone(float radius, float height) {
  return Primitive({.kind = MeshKind::Cone, .radius = radius, .height = height});
}
std::shared_ptr<const Mesh> Mesh::Capsule(float radius, float height) {
  return Primitive({.kind = MeshKind::Capsule, .radius = radius, .height = height});
}
std::shared_ptr<const Mesh> Mesh::Plane(const glm::vec2& size) {
  // The plane's second size is its depth along z; the y given here has no effect, as Canonical
  // puts the default back.
  return Primitive({.kind = MeshKind::Plane, .size = {size.x, 1.f, size.y}});
}

std::size_t Mesh::CachedCount() {
  Cache& cache = TheCache();
  std::lock_guard lock(cache.mutex);
  return cache.meshes.size();
}

}  // namespace shelter
