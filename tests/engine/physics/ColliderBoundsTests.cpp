/*
 * Checks the world-space box that a collider reports for shapes that are placed, turned, scaled
 * and offset, and how a Bounds value treats its border. Each row gives a transform, a centre
 * offset and two expected corners; the test builds the one collider asked for and compares its
 * bounds axis by axis. No step is run in between, so bounds must follow edits at once.
 */
#include "PhysicsTestScene.h"

#include <glm/gtc/quaternion.hpp>

namespace shelter::test {
namespace {

struct BoundsCase {
  const char* name;
  ColliderShape shape;
  glm::vec3 position;
  glm::vec3 eulerDegrees;
  glm::vec3 scale;
  glm::vec3 center;
  glm::vec3 expectedMin;
  glm::vec3 expectedMax;
};

class ColliderBounds : public PhysicsTest, public ::testing::WithParamInterface<BoundsCase> {};

TEST_P(ColliderBounds, CoverTheShapeInWorldSpace) {
  const BoundsCase& c = GetParam();
  GameObject& o = Object("Thing", c.position);
  o.transform().SetEulerAngles(c.eulerDegrees);
  o.transform().SetLocalScale(c.scale);
  Collider* collider = nullptr;
  switch (c.shape) {
    case ColliderShape::Box: {
      auto& box = o.AddComponent<BoxCollider>();
      box.size = {2, 2, 2};
      collider = &box;
      break;
    }
    case ColliderShape::Sphere: {
      auto& sphere = o.AddComponent<SphereCollider>();
      sphere.radius = 1.f;
      collider = &sphere;
      break;
    }
    case ColliderShape::Capsule: {
      auto& capsule = o.AddComponent<CapsuleCollider>();
      // The height includes the round ends: upright with its centre at y = 1.5, the capsule spans
      // 0 to 3. Direction 1 is the y axis, so a turn of 90 degrees about z lays it along x.
      capsule.radius = 0.5f;
      capsule.height = 3.f;
      capsule.direction = 1;
      collider = &capsule;
      break;
    }
  }
  // The offset is scaled with the object: at x = 10 with scale 2 and offset 1 the centre is 12,
  // and the half size 1 becomes 2, giving 10 to 14.
  collider->center = c.center;
  const Bounds b = collider->bounds();
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(b.min[i], c.expectedMin[i], 1e-4f) << "axis " << i;
    EXPECT_NEAR(b.max[i], c.expectedMax[i], 1e-4f) << "axis " << i;
  }
}

// A half side of 1 turned by 45 degrees reaches cos 45 + sin 45 = 1.414 along x and z.
const float kDiag = std::sqrt(2.f);

INSTANTIATE_TEST_SUITE_P(
    Cases, ColliderBounds,
    ::testing::Values(
        BoundsCase{"BoxScaledAndOffset", ColliderShape::Box, {10, 0, 0}, {0, 0, 0}, {2, 1, 1}, {1, 0, 0}, {10, -1, -1}, {14, 1, 1}},
        BoundsCase{"BoxTurned45", ColliderShape::Box, {0, 0, 0}, {0, 45, 0}, {1, 1, 1}, {0, 0, 0}, {-kDiag, -1, -kDiag}, {kDiag, 1, kDiag}},
        BoundsCase{"SphereUsesLargestScale", ColliderShape::Sphere, {0, 1, 0}, {0, 0, 0}, {1, 3, 2}, {0, 0, 0}, {-3, -2, -3}, {3, 4, 3}},
        BoundsCase{"CapsuleUpright", ColliderShape::Capsule, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {0, 1.5f, 0}, {-0.5f, 0, -0.5f}, {0.5f, 3, 0.5f}},
        BoundsCase{"CapsuleLaidOnX", ColliderShape::Capsule, {0, 0, 0}, {0, 0, 90}, {1, 1, 1}, {0, 0, 0}, {-1.5f, -0.5f, -0.5f}, {1.5f, 0.5f, 0.5f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BoundsValue, ContainsItsBorderAndNotBeyond) {
  const Bounds b = Bounds::FromCenterSize({1, 1, 1}, {2, 2, 2});
  EXPECT_TRUE(b.Contains({2, 2, 2}));
  EXPECT_TRUE(b.Contains({0, 1, 1}));
  EXPECT_FALSE(b.Contains({2.001f, 1, 1}));
  // Sharing a single corner point already counts as intersecting.
  EXPECT_TRUE(b.Intersects(Bounds{{2, 2, 2}, {3, 3, 3}}));
  EXPECT_FALSE(b.Intersects(Bounds{{2.1f, 0, 0}, {3, 3, 3}}));
}

}  // namespace
}  // namespace shelter::test
