/*
 * Checks what ray casts report: how many colliders go into the caller's buffer, which ones length,
 * trigger setting or removal leave out, and the details of the closest hit. Most tests line up
 * unit boxes on the +Z axis and send a ray from the origin along it, so the expected counts follow
 * from the row. The count returned stops at the buffer's size, so tests that want the full number
 * pass more slots than there are boxes.
 */
#include "PhysicsTestScene.h"

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"

#include <array>
#include <set>

namespace shelter::test {
namespace {

class RaycastTest : public PhysicsTest {
 protected:
  // Unit boxes centred at z = 2, 4, ..., 2 * count on the +Z axis.
  std::vector<BoxCollider*> Row(int count, int triggerEvery = 0) {
    std::vector<BoxCollider*> boxes;
    for (int i = 1; i <= count; ++i) {
      // Zero means no triggers, and testing for it first also avoids a remainder by zero.
      const bool trigger = triggerEvery > 0 && i % triggerEvery == 0;
      // Box i spans 2i - 0.5 to 2i + 0.5 along z, so the first face is 1.5 from the ray's origin
      // and the gaps are 1 wide.
      boxes.push_back(&Box("Box" + std::to_string(i), {0, 0, 2.f * i}, glm::vec3(1.f), trigger));
    }
    return boxes;
  }
  int Cast(std::span<RaycastHit> hits, float maxDistance = Physics::kInfinity,
           QueryTriggerInteraction q = QueryTriggerInteraction::Collide) {
    return Physics::RaycastNonAlloc(scene, Ray{{0, 0, 0}, {0, 0, 1}}, hits, maxDistance, q);
  }
};

TEST_F(RaycastTest, RecordsAtMostTheBufferSizeOfDistinctColliders) {
  const auto boxes = Row(12);
  std::array<RaycastHit, 10> hits{};
  ASSERT_EQ(Cast(hits), 10);
  std::set<Collider*> seen;
  // Which ten of the twelve are recorded, and in what order, is left open; they must be from the
  // row and no collider may appear twice.
  for (const RaycastHit& h : hits) {
    ASSERT_NE(h.collider, nullptr);
    EXPECT_NE(std::find(boxes.begin(), boxes.end(), h.collider), boxes.end());
    seen.insert(h.collider);
  }
  EXPECT_EQ(seen.size(), 10u);

  std::array<RaycastHit, 16> more{};
  EXPECT_EQ(Cast(more), 12);
}

struct LimitCase {
  const char* name;
  float maxDistance;
  QueryTriggerInteraction triggers;
  int expected;
};

class RaycastLimits : public RaycastTest, public ::testing::WithParamInterface<LimitCase> {};

// Of the 12 boxes 3 are triggers, so ignoring those leaves 9. A length of 1.4 ends just before the
// first face at 1.5.
TEST_P(RaycastLimits, CountsOnlyWhatTheRayMayHit) {
  Row(12, 4);  // boxes 4, 8 and 12 are triggers
  std::array<RaycastHit, 16> hits{};
  EXPECT_EQ(Cast(hits, GetParam().maxDistance, GetParam().triggers), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, RaycastLimits,
                         ::testing::Values(LimitCase{"Unlimited", Physics::kInfinity, QueryTriggerInteraction::Collide, 12},
                                           LimitCase{"NoTriggers", Physics::kInfinity, QueryTriggerInteraction::Ignore, 9},
                                           // box 2 starts at 3.5, box 3 at 5.5
                                           LimitCase{"ShortRay", 5.f, QueryTriggerInteraction::Collide, 2},
                                           LimitCase{"JustShort", 1.4f, QueryTriggerInteraction::Collide, 0},
                                           LimitCase{"ZeroLength", 0.f, QueryTriggerInteraction::Collide, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RaycastTest, ClosestHitHasPointNormalAndDistance) {
  const auto boxes = Row(3);
  RaycastHit hit;
  // The direction has length 5 on purpose: the distance must still come out in world units, 1.5,
  // and not as 0.3 of the direction.
  ASSERT_TRUE(Physics::Raycast(scene, Ray{{0, 0, 0}, {0, 0, 5}}, hit));
  EXPECT_EQ(hit.collider, boxes[0]);
  EXPECT_NEAR(hit.distance, 1.5f, 1e-3f);
  EXPECT_NEAR(hit.point.z, 1.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1.f, 1e-3f);
  EXPECT_EQ(hit.transform(), &boxes[0]->transform());
  // The boxes of the row have no body, so a hit on one reports null here.
  EXPECT_EQ(hit.rigidbody(), nullptr);

  EXPECT_FALSE(Physics::Raycast(scene, Ray{{0, 0, 0}, {0, 0, -1}}, hit));
}

TEST_F(RaycastTest, DeactivatedAndDestroyedCollidersAreNotHit) {
  const auto boxes = Row(12);
  std::array<RaycastHit, 16> hits{};
  boxes[3]->gameObject().SetActive(false);
  // Switching off and on must show in the very next cast, with no step between; only the destroyed
  // box below is given a step first.
  EXPECT_EQ(Cast(hits), 11);
  boxes[3]->gameObject().SetActive(true);
  EXPECT_EQ(Cast(hits), 12);
  boxes[5]->SetEnabled(false);
  EXPECT_EQ(Cast(hits), 11);
  scene.Destroy(boxes[0]->gameObject());
  Step();
  EXPECT_EQ(Cast(hits), 10);
  EXPECT_EQ(world().colliderCount(), 10u);  // one disabled, one destroyed
}

TEST_F(RaycastTest, ZeroDirectionIsLoggedAndHitsNothing) {
  Row(2);
  // Created before the cast so that the warning falls within the capture.
  LogCapture log;
  std::array<RaycastHit, 4> hits{};
  EXPECT_EQ(Physics::RaycastNonAlloc(scene, Ray{{0, 0, 0}, {0, 0, 0}}, hits), 0);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Physics raycast with a zero direction; nothing is hit"));
}

// The body's own object has no collider; the sphere and the box sit on two children, at z = 5 and
// z = 8. Each must be reported as itself and still lead to the parent's body.
TEST_F(RaycastTest, RayFindsAChildColliderOfABodyWithItsBody) {
  GameObject& hero = Object("Hero", {0, 0, 5});
  auto& body = hero.AddComponent<Rigidbody>();
  body.isKinematic = true;
  GameObject& a = Object("A", {0, 0, 5}, &hero);
  auto& first = a.AddComponent<SphereCollider>();
  GameObject& b = Object("B", {0, 0, 8}, &hero);
  auto& second = b.AddComponent<BoxCollider>();

  std::array<RaycastHit, 4> hits{};
  ASSERT_EQ(Cast(hits), 2);
  // Collected in a set because the order of the hits is not fixed. Both belong to the same body,
  // so checking entry 0 below works whichever one it is.
  std::set<Collider*> seen{hits[0].collider, hits[1].collider};
  EXPECT_EQ(seen, (std::set<Collider*>{&first, &second}));
  EXPECT_EQ(hits[0].rigidbody(), &body);
}

}  // namespace
}  // namespace shelter::test
