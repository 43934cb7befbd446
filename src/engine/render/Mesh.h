#pragma once
// Triangle meshes as plain data for the front end to upload. The primitives the shelter is
// built from are generated here once per shape and shared by every renderer that asks for
// the same shape, so a hundred grass patches cost one mesh.
//
// Conventions: Y up; triangles wind counter-clockwise seen from the side their normals
// face (OpenGL's default front face); every primitive is centred on its origin.
#include "engine/render/Bounds.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shelter {

enum class MeshKind { Custom, Box, Sphere, Cylinder, Cone, Capsule, Plane };

std::string_view MeshKindName(MeshKind kind);
// "box", "Sphere", ... (case-insensitive); nothing for an unknown name.
std::optional<MeshKind> ParseMeshKind(std::string_view name);

// What a primitive is generated from. Fields a kind does not use are ignored, also by the
// cache, so two boxes that differ only in `radius` share one mesh.
struct MeshShape {
  MeshKind kind = MeshKind::Box;
  glm::vec3 size{1.f};   // box: full size; plane: x by z (y unused)
  float radius = 0.5f;   // sphere, cylinder, cone, capsule
  float height = 1.f;    // cylinder, cone, capsule (whole height, domes included)
  int segments = 24;     // around the vertical axis
  int rings = 12;        // sphere: bands pole to pole; capsule: bands per dome
  int subdivisions = 1;  // plane: cells per side

  // The same shape with unused fields reset and bad values replaced (each logged).
  MeshShape Canonical() const;
};

struct Mesh {
  std::string name;
  MeshShape shape{MeshKind::Custom};
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;
  std::vector<glm::vec2> uvs;
  std::vector<std::uint32_t> indices;
  Bounds bounds;

  std::size_t vertexCount() const { return positions.size(); }
  std::size_t triangleCount() const { return indices.size() / 3; }
  void RecalculateBounds();

  // Shared, generated on first request.
  static std::shared_ptr<const Mesh> Primitive(const MeshShape& shape);
  static std::shared_ptr<const Mesh> Box(const glm::vec3& size = glm::vec3(1.f));
  static std::shared_ptr<const Mesh> Sphere(float radius = 0.5f);
  static std::shared_ptr<const Mesh> Cylinder(float radius = 0.5f, float height = 1.f);
  static std::shared_ptr<const Mesh> Cone(float radius = 0.5f, float height = 1.f);
  static std::shared_ptr<const Mesh> Capsule(float radius = 0.5f, float height = 2.f);
  static std::shared_ptr<const Mesh> Plane(const glm::vec2& size = glm::vec2(1.f));
  // A private, uncached copy (tools that edit the result).
  static Mesh Generate(const MeshShape& shape);
  static std::size_t CachedCount();
};

}  // namespace shelter
