/*
 * Checks the math, physics, canvas and effect helpers against values worked out by hand. The math,
 * ballistic and effect tests stand alone, while the canvas tests share a fixture with an 800 x 600
 * application and a scene that has a main camera. The expected pixels follow from that screen
 * size, so changing it means working them out again.
 */
#include "game/utilities/CustomMathUtilities.h"
#include "game/utilities/EventEffectBase.h"

#include <glm/vec4.hpp>
#include <gtest/gtest.h>

namespace shelter::game {
namespace {

TEST(CustomMathUtilitiesTest, NoZMatrixDropsTheVerticalComponentAndIsACopy) {
  CustomMathUtilities::Build();
  glm::mat4 m = CustomMathUtilities::NoZMatrix();
  const glm::vec4 v = m * glm::vec4(3, 4, 5, 0);
  EXPECT_EQ(v, glm::vec4(3, 0, 5, 0));
  m[1][1] = 7;  // changing the copy leaves the shared matrix alone
  EXPECT_EQ(CustomMathUtilities::NoZMatrix()[1][1], 0.f);
}

// InitializeContext() is called from this constructor because a virtual call made while the base
// is being constructed would not reach the GenerateContextScheme() override here.
struct CountingEffect : EventEffectBase {
  CountingEffect() { InitializeContext(); }
  EffectsContext GenerateContextScheme() override {
    return EffectsContext({{"target", std::any(42), std::type_index(typeid(int))}});
  }
  void ApplyToContext() override { ++applied; }
  int applied = 0;
};

TEST(EventEffectBaseTest, ContextComesFromTheSchemeAtConstruction) {
  CountingEffect e;
  ASSERT_EQ(e.Context().Value().size(), 1u);
  EXPECT_EQ(e.Context().Value()[0].name, "target");
  EXPECT_EQ(std::any_cast<int>(e.Context().Value()[0].elementReference), 42);
  EXPECT_TRUE(e.EffectName().empty());
}

}  // namespace
}  // namespace shelter::game

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/Scene.h"
#include "game/utilities/CanvasUtilities.h"
#include "game/utilities/CustomPhysicsUtilities.h"

#include <cmath>

namespace shelter::game {
namespace {

TEST(CustomPhysicsUtilitiesTest, FortyFiveDegreesOverTenMetres) {
  const glm::vec3 v = CustomPhysicsUtilities::BallisticVelocity({0, 0, 0}, {10, 0, 0}, 45.f);
  // At 45 degrees and equal heights the range is v * v / g, so 10 m with g = 9.81 needs v =
  // sqrt(98.1), about 9.9 m/s, split evenly between x and y.
  EXPECT_NEAR(glm::length(v), std::sqrt(98.1f), 1e-3f);
  EXPECT_NEAR(v.x, v.y, 1e-4f);
  EXPECT_NEAR(v.z, 0.f, 1e-6f);
}

class CanvasUtilitiesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app.screenSize = {800, 600};
    scene.CreateObject("Main Camera").AddComponent<Camera>().isMain = true;
  }
  // Declared before scene, which is constructed from it: members are built in declaration order.
  Application app;
  Scene scene{app};
};

TEST_F(CanvasUtilitiesTest, OnScreenIsStrict) {
  // Points exactly on an edge (x 0 or 800, y 0 or 600) count as off the screen, and so does a
  // depth of 0 or less.
  struct Case {
    glm::vec3 p;
    bool on;
  } cases[] = {{{400, 300, 1}, true},  {{0, 300, 1}, false},   {{800, 300, 1}, false}, {{400, 0, 1}, false},
               {{400, 600, 1}, false}, {{400, 300, 0}, false}, {{400, 300, -1}, false}};
  for (const auto& c : cases) EXPECT_EQ(CanvasUtilities::IsOnScreen(c.p), c.on) << c.p.x << "," << c.p.y << "," << c.p.z;
  EXPECT_EQ(CanvasUtilities::ScreenCenter(), glm::vec3(400, 300, 0));
  EXPECT_EQ(CanvasUtilities::ScreenBounds(0.9f), glm::vec3(360, 270, 0));
}

// The camera at the origin looks along +z with a vertical field of 60 degrees on an
// 800 x 600 screen; the rectangle is 200 x 100, centred 100 right of and 50 above the
// screen's centre on a screen-filling overlay canvas.
TEST_F(CanvasUtilitiesTest, OverlayPointIsTheScreenPointRelativeToTheRectanglesPivot) {
  GameObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<RectTransform>();
  canvas.AddComponent<Canvas>();
  auto& rect = scene.CreateObject("Panel", &canvas).AddComponent<RectTransform>();
  rect.sizeDelta = {200.f, 100.f};
  rect.anchoredPosition = {100.f, 50.f};
  scene.Frame(0.02f);
  // Half the view's height at depth 10 is 10 * tan(30) = 5.77, half its width 7.70. Half of each
  // lands at three quarters of the screen, (600, 450); with the rectangle's pivot at (500, 350)
  // that gives (100, 100).
  const float halfHeight = 10.f * std::tan(glm::radians(30.f));  // at depth 10
  const float halfWidth = halfHeight * 800.f / 600.f;
  struct Case {
    glm::vec3 world;
    glm::vec2 local;
  } cases[] = {
      {{0.f, 0.f, 10.f}, {-100.f, -50.f}},                          // the screen centre
      {{halfWidth / 2.f, halfHeight / 2.f, 10.f}, {100.f, 100.f}},  // screen (600, 450)
      {{-halfWidth, -halfHeight, 10.f}, {-500.f, -350.f}},          // the bottom left corner
      {{0.f, 0.f, 20.f}, {-100.f, -50.f}},                          // depth is dropped
  };
  for (const Case& c : cases) {
    const glm::vec2 local = CanvasUtilities::WorldToPointInOverlayRectangle(c.world, rect);
    EXPECT_NEAR(local.x, c.local.x, 1e-2f) << c.world.x << "," << c.world.y;
    EXPECT_NEAR(local.y, c.local.y, 1e-2f) << c.world.x << "," << c.world.y;
  }
}

TEST_F(CanvasUtilitiesTest, BorderPlacementFollowsTheLineFromTheCentre) {
  const glm::vec3 c = CanvasUtilities::ScreenCenter();
  const glm::vec3 b = CanvasUtilities::ScreenBounds(0.9f);
  // The offset from the centre is scaled until it meets a border of 360 x 270. Steep up: (10,
  // 1000) times 0.27 gives (2.7, 270). Behind the camera, (100, -50) flips to (-100, 50), and
  // times 3.6 gives (-360, 180).
  struct Case {
    glm::vec3 in;
    glm::vec3 out;
  } cases[] = {
      {{1400, 300, 1}, {760, 300, 0}},      // far right: on the right edge
      {{-600, 300, 1}, {40, 300, 0}},       // far left
      {{400 + 10, 300 + 1000, 1}, {400 + 2.7f, 570, 0}},  // steep up: clipped to the top edge
      {{400 + 100, 300 - 50, -1}, {400 - 360, 300 + 180, 0}},  // behind the camera: mirrored
  };
  for (const auto& k : cases) {
    glm::vec3 p = k.in;
    float angle = 0;
    CanvasUtilities::ScreenPositionToBounds(p, angle, c, b);
    EXPECT_NEAR(p.x, k.out.x, 1e-3f);
    EXPECT_NEAR(p.y, k.out.y, 1e-3f);
  }
}

}  // namespace
}  // namespace shelter::game
