#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/DebugDraw.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace shelter {
namespace {

// A component with a gizmo, registered while enabled as components with gizmos do.
class RadiusGizmo final : public Component, public GizmoSource {
 public:
  float radius = 2.f;
  int asked = 0;
  void OnEnable() override { scene().System<DebugDraw>().Add(*this); }
  void OnDisable() override { scene().System<DebugDraw>().Remove(*this); }
  void DrawGizmos(DebugDraw& draw) override {
    ++asked;
    const glm::vec3 at = transform().position();
    draw.DrawWireSphere(at, radius, Color(0.f, 0.f, 1.f));
    draw.DrawLine(at, at + glm::vec3(0.f, 1.f, 0.f), Color::Red());
  }
};

class DebugDrawTest : public ::testing::Test {
 protected:
  DebugDraw& draw() { return scene.System<DebugDraw>(); }
  Application app;
  Scene scene{app};
};

TEST_F(DebugDrawTest, OffQueuesNothingAndAsksNoSource) {
  auto& gizmo = scene.CreateObject("zone").AddComponent<RadiusGizmo>();
  draw().DrawLine({}, {1.f, 0.f, 0.f}, Color::White());
  draw().DrawWireBox({}, glm::vec3(1.f), Color::White());
  scene.Frame(0.02f);
  EXPECT_TRUE(draw().empty());
  EXPECT_EQ(gizmo.asked, 0);
}

TEST_F(DebugDrawTest, SourcesDrawOncePerFrameAndTheNextFrameStartsEmpty) {
  GameObject& zone = scene.CreateObject("zone");
  zone.transform().SetPosition({3.f, 0.f, 4.f});
  auto& gizmo = zone.AddComponent<RadiusGizmo>();
  draw().SetEnabled(true);
  scene.Frame(0.02f);
  ASSERT_EQ(draw().spheres().size(), 1u);
  EXPECT_EQ(draw().spheres()[0].center, glm::vec3(3.f, 0.f, 4.f));
  EXPECT_FLOAT_EQ(draw().spheres()[0].radius, 2.f);
  ASSERT_EQ(draw().lines().size(), 1u);
  // The front end asking again in the same frame does not double the shapes.
  draw().CollectSources();
  EXPECT_EQ(draw().spheres().size(), 1u);
  EXPECT_EQ(gizmo.asked, 1);

  // A steady frame reuses the queue's storage.
  const auto* storage = draw().spheres().data();
  scene.Frame(0.02f);
  EXPECT_EQ(draw().spheres().size(), 1u);
  EXPECT_EQ(draw().spheres().data(), storage);
  EXPECT_EQ(gizmo.asked, 2);

  // A disabled source is no longer asked; turning drawing off drops the queue.
  gizmo.SetEnabled(false);
  scene.Frame(0.02f);
  EXPECT_TRUE(draw().empty());
  gizmo.SetEnabled(true);
  draw().DrawLine({}, {1.f, 1.f, 1.f}, Color::White());
  draw().SetEnabled(false);
  EXPECT_TRUE(draw().empty());
}

TEST_F(DebugDrawTest, BoxesArePlacedInTheirOwnSpace) {
  draw().SetEnabled(true);
  // A 2 x 4 x 6 box centred at (1, 0, 0) of an object at (10, 0, 0) turned 90 degrees about y.
  const glm::quat turn = glm::angleAxis(glm::radians(90.f), glm::vec3(0.f, 1.f, 0.f));
  const glm::mat4 object = glm::translate(glm::mat4(1.f), glm::vec3(10.f, 0.f, 0.f)) * glm::mat4_cast(turn);
  draw().DrawWireBox(object, {1.f, 0.f, 0.f}, {2.f, 4.f, 6.f}, Color::Green());
  draw().DrawWireBox(Bounds{{-1.f, -1.f, -1.f}, {1.f, 3.f, 1.f}}, Color::White());
  ASSERT_EQ(draw().boxes().size(), 2u);
  const glm::mat4& placed = draw().boxes()[0].transform;
  // The unit cube's (+0.5, 0, 0) corner face is the box's local +x face at x = 2.
  const glm::vec3 face = glm::vec3(placed * glm::vec4(0.5f, 0.f, 0.f, 1.f));
  EXPECT_NEAR(face.x, 10.f, 1e-5f);
  EXPECT_NEAR(face.z, -2.f, 1e-5f);
  const glm::vec3 top = glm::vec3(draw().boxes()[1].transform * glm::vec4(0.5f, 0.5f, 0.5f, 1.f));
  EXPECT_EQ(top, glm::vec3(1.f, 3.f, 1.f));
}

TEST_F(DebugDrawTest, EachListIsCapped) {
  draw().SetEnabled(true);
  for (std::size_t i = 0; i < DebugDraw::kMaxShapes + 10; ++i) draw().DrawLine({}, {1.f, 0.f, 0.f}, Color::White());
  EXPECT_EQ(draw().lines().size(), DebugDraw::kMaxShapes);
  draw().DrawWireSphere({}, 1.f, Color::White());
  EXPECT_EQ(draw().spheres().size(), 1u);
}

}  // namespace
}  // namespace shelter
