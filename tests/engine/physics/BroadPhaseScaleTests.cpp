// Thousands of static colliders placed row by row, as a big scene file places its junk,
// straight into the broad phase's resting tree: the tree is rebuilt balanced while they
// arrive. Every collider must still be found where it is, before and after steps, removed
// ones must be gone, and bodies must still land on them.
#include "PhysicsTestScene.h"

#include "engine/physics/Physics.h"

namespace shelter::test {
namespace {

constexpr int kSide = 72;  // 5,184 boxes: past the size at which the tree is rebuilt

class BroadPhaseScaleTest : public PhysicsTest {
 protected:
  void Grid() {
    for (int x = 0; x < kSide; ++x)
      for (int z = 0; z < kSide; ++z)
        boxes.push_back(&Box("Box", {2.f * x, 0.f, 2.f * z}));
  }
  // What a ray straight down onto the cell (x, z) hits first, if anything.
  Collider* Below(int x, int z) {
    RaycastHit hit;
    if (!Physics::Raycast(scene, Ray{{2.f * x, 10.f, 2.f * z}, {0.f, -1.f, 0.f}}, hit)) return nullptr;
    return hit.collider;
  }
  BoxCollider* At(int x, int z) { return boxes[static_cast<std::size_t>(x * kSide + z)]; }

  std::vector<BoxCollider*> boxes;
};

TEST_F(BroadPhaseScaleTest, EveryColliderOfAGridIsFoundBeforeAndAfterStepsAndRemovals) {
  Grid();
  for (int x = 0; x < kSide; ++x)
    for (int z = 0; z < kSide; ++z) ASSERT_EQ(Below(x, z), At(x, z)) << x << "," << z;

  Step(3);
  for (int x = 0; x < kSide; x += 7)
    for (int z = 0; z < kSide; ++z) ASSERT_EQ(Below(x, z), At(x, z)) << x << "," << z;

  // Every other row goes: the tree shrinks, then grows again past its last rebuild.
  for (int x = 0; x < kSide; x += 2)
    for (int z = 0; z < kSide; ++z) scene.Destroy(At(x, z)->gameObject());
  Step();
  for (int x = 0; x < kSide; ++x)
    for (int z = 0; z < kSide; z += 5) ASSERT_EQ(Below(x, z), x % 2 ? At(x, z) : nullptr) << x << "," << z;
  for (int x = 0; x < kSide; x += 2)
    for (int z = 0; z < kSide; ++z) boxes[static_cast<std::size_t>(x * kSide + z)] = &Box("Again", {2.f * x, 0.f, 2.f * z});
  Step();
  for (int x = 0; x < kSide; ++x)
    for (int z = 0; z < kSide; z += 5) ASSERT_EQ(Below(x, z), At(x, z)) << x << "," << z;
}

TEST_F(BroadPhaseScaleTest, ABodyDroppedOnTheFarCornerLandsOnItsBox) {
  Grid();
  Step();
  GameObject& ball = Object("Ball", {2.f * (kSide - 1), 3.f, 2.f * (kSide - 1)});
  ball.AddComponent<SphereCollider>();
  auto& recorder = ball.AddComponent<ContactRecorder>();
  ball.AddComponent<Rigidbody>();
  Step(120);
  ASSERT_FALSE(recorder.collided.empty());
  EXPECT_EQ(recorder.collided.front(), At(kSide - 1, kSide - 1));
  EXPECT_NEAR(ball.transform().position().y, 1.f, 0.1f);  // resting on the unit box
}

}  // namespace
}  // namespace shelter::test
