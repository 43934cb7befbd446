/*
 * Checks how the shapes recorded in a scene's DebugDraw become a flat list of coloured vertices,
 * two for each line segment. The tests record a shape, call DebugLines::Build and measure the
 * vertices in the shared list. Shapes stay recorded until Clear, and Build rewrites the list on
 * each call.
 */
#include "app/desktop/DebugLines.h"

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/render/DebugDraw.h"

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include <algorithm>

namespace shelter::app {
namespace {

// Declaration order matters: the scene is built from the application, and the draw reference is
// taken from the scene.
class DebugLinesTest : public ::testing::Test {
 protected:
  void SetUp() override { draw.SetEnabled(true); }
  Application app;
  Scene scene{app};
  DebugDraw& draw = scene.System<DebugDraw>();
  std::vector<DebugVertex> out;
};

TEST_F(DebugLinesTest, ASphereIsThreeCirclesOnItsRadius) {
  draw.DrawWireSphere({1.f, 2.f, 3.f}, 5.f, Color(0.f, 0.f, 1.f));
  DebugLines::Build(draw, out);
  // Neighbouring segments repeat their common point, as a line list needs, hence two vertices per
  // segment.
  ASSERT_EQ(out.size(), 3u * DebugLines::kCircleSegments * 2u);
  for (const DebugVertex& v : out) {
    EXPECT_NEAR(glm::distance(v.position, glm::vec3(1.f, 2.f, 3.f)), 5.f, 1e-4f);
    EXPECT_EQ(v.color, glm::vec4(0.f, 0.f, 1.f, 1.f));
  }
  // The ground circle reaches the sphere's widest point along x and z.
  const bool reachesX = std::any_of(out.begin(), out.end(), [](const DebugVertex& v) {
    // Centre x 1 plus radius 5 gives 6, so a vertex must sit right on the axis, not just a chord
    // passing near it.
    return glm::distance(v.position, glm::vec3(6.f, 2.f, 3.f)) < 1e-4f;
  });
  EXPECT_TRUE(reachesX);
}

TEST_F(DebugLinesTest, ABoxIsItsTwelveEdges) {
  // A centre and full sizes, not half extents: height 4 around y 1 puts the corners at y 3 and y
  // -1.
  draw.DrawWireBox({0.f, 1.f, 0.f}, {2.f, 4.f, 6.f}, Color::Red());
  DebugLines::Build(draw, out);
  ASSERT_EQ(out.size(), 24u);
  int byLength[3] = {};
  for (std::size_t i = 0; i < out.size(); i += 2) {
    // The absolute value makes the direction of an edge irrelevant. The three sizes differ, so an
    // edge can match one axis at most.
    const glm::vec3 d = glm::abs(out[i + 1].position - out[i].position);
    // Every edge runs along one axis, for that axis's full size.
    if (glm::all(glm::lessThan(glm::abs(d - glm::vec3(2.f, 0.f, 0.f)), glm::vec3(1e-5f)))) ++byLength[0];
    if (glm::all(glm::lessThan(glm::abs(d - glm::vec3(0.f, 4.f, 0.f)), glm::vec3(1e-5f)))) ++byLength[1];
    if (glm::all(glm::lessThan(glm::abs(d - glm::vec3(0.f, 0.f, 6.f)), glm::vec3(1e-5f)))) ++byLength[2];
    for (const DebugVertex* v : {&out[i], &out[i + 1]})
      EXPECT_TRUE(std::abs(v->position.y - 3.f) < 1e-5f || std::abs(v->position.y + 1.f) < 1e-5f) << v->position.y;
  }
  EXPECT_EQ(byLength[0], 4);
  EXPECT_EQ(byLength[1], 4);
  EXPECT_EQ(byLength[2], 4);
}

TEST_F(DebugLinesTest, LinesPassThroughAndTheListIsReplaced) {
  draw.DrawLine({0.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, Color::Green());
  DebugLines::Build(draw, out);
  // The second call must leave 2 vertices, not 4: Build neither appends to old output nor uses up
  // the recorded line.
  DebugLines::Build(draw, out);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[1].position, glm::vec3(1.f, 0.f, 0.f));
  draw.Clear();
  DebugLines::Build(draw, out);
  EXPECT_TRUE(out.empty());
}

}  // namespace
}  // namespace shelter::app
