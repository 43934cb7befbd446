/*
 * Checks generated primitive meshes, the cache that shares them, mesh kind names and the transform
 * of a bounding box. One table of shapes drives three parameterised tests, which generate a fresh
 * mesh per shape and check its counts, bounds, normals, texture coordinates and winding. The cache
 * tests go through the shared factory functions instead, and compare pointers and changes in the
 * cache's size. Bad shapes must leave an error in the log and still yield a usable mesh.
 */
#include "engine/core/Log.h"
#include "engine/render/Mesh.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/transform.hpp>

#include <gtest/gtest.h>

#include <string>

namespace shelter {
namespace {

// Log lines carry the offending values; tests match the stable part.
bool Logged(const LogCapture& log, LogLevel level, std::string_view part) {
  for (const LogLine& line : log.Lines())
    if (line.level == level && line.text.find(part) != std::string::npos) return true;
  return false;
}

struct MeshCase {
  std::string label;
  MeshShape shape;
  std::size_t vertices;
  std::size_t triangles;
  glm::vec3 boundsMin;
  glm::vec3 boundsMax;
};

void PrintTo(const MeshCase& c, std::ostream* os) { *os << c.label; }

// The counts can be worked out by hand. A box has 6 faces of 4 corners and 2 triangles, so 24 and
// 12. The sphere's 45 is a grid of (8 + 1) by (4 + 1) points, and its 48 is 8 * 4 * 2 less one
// triangle per segment at each pole. The plane with 2 subdivisions has 3 * 3 points and 2 * 2 * 2
// triangles.
const MeshCase kMeshCases[] = {
    {"box", {.kind = MeshKind::Box, .size = {1, 2, 3}}, 24, 12, {-0.5f, -1.f, -1.5f}, {0.5f, 1.f, 1.5f}},
    {"sphere", {.kind = MeshKind::Sphere, .radius = 0.5f, .segments = 8, .rings = 4}, 45, 48, glm::vec3(-0.5f),
     glm::vec3(0.5f)},
    {"cylinder", {.kind = MeshKind::Cylinder, .radius = 0.5f, .height = 2.f, .segments = 8}, 38, 32,
     {-0.5f, -1.f, -0.5f}, {0.5f, 1.f, 0.5f}},
    {"cone", {.kind = MeshKind::Cone, .radius = 1.f, .height = 3.f, .segments = 8}, 27, 16, {-1.f, -1.5f, -1.f},
     {1.f, 1.5f, 1.f}},
    {"capsule", {.kind = MeshKind::Capsule, .radius = 0.5f, .height = 3.f, .segments = 8, .rings = 2}, 54, 64,
     {-0.5f, -1.5f, -0.5f}, {0.5f, 1.5f, 0.5f}},
    {"plane", {.kind = MeshKind::Plane, .size = {2, 1, 4}, .subdivisions = 2}, 9, 8, {-1.f, 0.f, -2.f},
     {1.f, 0.f, 2.f}},
};

class MeshGeneration : public ::testing::TestWithParam<MeshCase> {};

TEST_P(MeshGeneration, CountsAndBoundsMatchTheShape) {
  const MeshCase& c = GetParam();
  const Mesh mesh = Mesh::Generate(c.shape);
  EXPECT_EQ(mesh.vertexCount(), c.vertices);
  EXPECT_EQ(mesh.triangleCount(), c.triangles);
  // These sizes are asserted because normals and uvs run parallel to the positions, one entry per
  // vertex.
  ASSERT_EQ(mesh.normals.size(), mesh.vertexCount());
  ASSERT_EQ(mesh.uvs.size(), mesh.vertexCount());
  ASSERT_EQ(mesh.indices.size() % 3, 0u);
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(mesh.bounds.min[axis], c.boundsMin[axis], 1e-5f) << "axis " << axis;
    EXPECT_NEAR(mesh.bounds.max[axis], c.boundsMax[axis], 1e-5f) << "axis " << axis;
  }
}

TEST_P(MeshGeneration, NormalsAreUnitAndUvsInRange) {
  const Mesh mesh = Mesh::Generate(GetParam().shape);
  for (std::size_t i = 0; i < mesh.vertexCount(); ++i) {
    EXPECT_NEAR(glm::length(mesh.normals[i]), 1.f, 1e-5f) << "vertex " << i;
    // The small slack at both ends lets rounding put a coordinate just outside 0 to 1.
    EXPECT_GE(mesh.uvs[i].x, -1e-6f);
    EXPECT_LE(mesh.uvs[i].x, 1.f + 1e-6f);
    EXPECT_GE(mesh.uvs[i].y, -1e-6f);
    EXPECT_LE(mesh.uvs[i].y, 1.f + 1e-6f);
  }
}

// Counter-clockwise seen from the front: the triangle's own normal agrees with the normals
// of its corners, and on these shapes (all convex or flat, centred on the origin) it
// points away from the centre.
TEST_P(MeshGeneration, TrianglesFaceOutwardsWithTheirNormals) {
  const Mesh mesh = Mesh::Generate(GetParam().shape);
  const bool flat = GetParam().shape.kind == MeshKind::Plane;
  for (std::size_t t = 0; t < mesh.triangleCount(); ++t) {
    const std::uint32_t idx[3] = {mesh.indices[3 * t], mesh.indices[3 * t + 1], mesh.indices[3 * t + 2]};
    // An index out of range ends the test here, before it is used to read positions and normals.
    for (auto i : idx) ASSERT_LT(i, mesh.vertexCount());
    const glm::vec3 a = mesh.positions[idx[0]], b = mesh.positions[idx[1]], c = mesh.positions[idx[2]];
    const glm::vec3 face = glm::cross(b - a, c - a);
    // A triangle without area has a zero cross product, which has no direction to compare with the
    // normals below.
    ASSERT_GT(glm::length(face), 0.f) << "degenerate triangle " << t;
    for (auto i : idx) EXPECT_GT(glm::dot(face, mesh.normals[i]), 0.f) << "triangle " << t << " vertex " << i;
    // The plane passes through the origin, so its triangle centres lie at right angles to its
    // normal and the dot product would be 0. It is compared with straight up instead.
    const glm::vec3 outward = flat ? glm::vec3(0, 1, 0) : (a + b + c) / 3.f;
    EXPECT_GT(glm::dot(face, outward), 0.f) << "triangle " << t;
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, MeshGeneration, ::testing::ValuesIn(kMeshCases),
                         [](const auto& info) { return info.param.label; });

TEST(MeshCache, SameShapeIsSharedAndUnusedFieldsDoNotSplitIt) {
  const auto a = Mesh::Box({1, 2, 3});
  // Taken after the first box exists, and compared as a difference, since other tests in the same
  // process may have filled the cache too.
  const std::size_t cached = Mesh::CachedCount();
  EXPECT_EQ(Mesh::Box({1, 2, 3}), a);
  // A box has no radius or segments, so setting them must still find the same cached mesh.
  EXPECT_EQ(Mesh::Primitive({.kind = MeshKind::Box, .size = {1, 2, 3}, .radius = 7.f, .segments = 5}), a);
  EXPECT_EQ(Mesh::CachedCount(), cached);
  const auto b = Mesh::Box({1, 2, 4});
  EXPECT_NE(b, a);
  // This holds only while no earlier test in the process has cached a 1 by 2 by 4 box.
  EXPECT_EQ(Mesh::CachedCount(), cached + 1);
  EXPECT_NE(Mesh::Sphere(0.5f), Mesh::Sphere(0.25f));
  EXPECT_EQ(Mesh::Sphere(0.25f)->shape.kind, MeshKind::Sphere);
}

TEST(MeshCache, BadParametersAreLoggedAndReplaced) {
  struct Case {
    MeshShape shape;
    const char* logged;
  };
  // Each shape breaks one rule. The capsule's values are fine on their own, but a height of 1 is
  // less than the diameter of 2.
  const Case cases[] = {
      {{.kind = MeshKind::Sphere, .radius = -1.f}, "radius must be a positive number"},
      {{.kind = MeshKind::Cylinder, .segments = 1}, "segments must be in [3, 256]"},
      {{.kind = MeshKind::Box, .size = {0, 1, 1}}, "size.x must be a positive number"},
      {{.kind = MeshKind::Capsule, .radius = 1.f, .height = 1.f}, "less than its diameter"},
      {{.kind = MeshKind::Plane, .subdivisions = 100000}, "subdivisions must be in [1, 256]"},
  };
  for (const Case& c : cases) {
    // A new capture per case keeps an earlier case's message from satisfying this one.
    LogCapture log;
    const auto mesh = Mesh::Primitive(c.shape);
    EXPECT_TRUE(Logged(log, LogLevel::Error, c.logged)) << c.logged;
    ASSERT_NE(mesh, nullptr);
    EXPECT_GT(mesh->triangleCount(), 0u) << c.logged;
  }
}

TEST(MeshKindNames, ParseIgnoresCaseAndRejectsUnknown) {
  EXPECT_EQ(ParseMeshKind("Box"), MeshKind::Box);
  EXPECT_EQ(ParseMeshKind("capsule"), MeshKind::Capsule);
  EXPECT_EQ(ParseMeshKind("PLANE"), MeshKind::Plane);
  EXPECT_EQ(ParseMeshKind("pyramid"), std::nullopt);
  EXPECT_EQ(ParseMeshKind(""), std::nullopt);
  for (MeshKind k : {MeshKind::Box, MeshKind::Sphere, MeshKind::Cylinder, MeshKind::Cone, MeshKind::Capsule}) {
    EXPECT_EQ(ParseMeshKind(MeshKindName(k)), k);
  }
}

TEST(BoundsTransform, RotationAndTranslationMoveTheBox) {
  const Bounds box = Bounds::FromCenterSize(glm::vec3(0.f), {1, 2, 3});
  // The rightmost matrix applies first: the box turns about its own centre and then moves. A
  // quarter turn about y swaps the x and z sizes, so 1, 2, 3 becomes 3, 2, 1.
  const glm::mat4 m = glm::translate(glm::vec3(10, 0, 0)) * glm::rotate(glm::radians(90.f), glm::vec3(0, 1, 0));
  const Bounds moved = box.Transformed(m);
  EXPECT_NEAR(moved.center().x, 10.f, 1e-5f);
  EXPECT_NEAR(moved.size().x, 3.f, 1e-5f);
  EXPECT_NEAR(moved.size().y, 2.f, 1e-5f);
  EXPECT_NEAR(moved.size().z, 1.f, 1e-5f);
  // The moved box reaches x 11.5, y 1 and z 0.5, so this point lies just inside each face.
  EXPECT_TRUE(moved.Contains({11.4f, 0.9f, 0.4f}));
  EXPECT_FALSE(moved.Contains({0.f, 0.f, 0.f}));
}

}  // namespace
}  // namespace shelter
