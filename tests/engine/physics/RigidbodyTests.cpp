/*
 * Puts bodies into a small scene, advances it and checks the outcome through transforms,
 * velocities, raycasts, world counts and captured log lines. Step(n) runs n fixed steps of 0.02 s,
 * so 50 steps make one second. Queued forces and moves act at the next step, while parenting and
 * activation show at once, so the place of a Step call matters. A single Step before the action
 * often lets the world take in new bodies first. The parameterised suites run one scene through a
 * table of cases and name each case by its first field.
 */
#include "PhysicsTestScene.h"

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"

#include <glm/gtc/quaternion.hpp>

#include <array>

namespace shelter::test {
namespace {

using RigidbodyTest = PhysicsTest;

float AngleBetween(const glm::quat& a, const glm::quat& b) {
  // inverse(a) * b is the turn that leads from a to b, so equal rotations give about 0. It is
  // normalised because glm::angle expects a unit quaternion and rounding can leave the product
  // slightly off.
  return glm::degrees(glm::angle(glm::normalize(glm::inverse(a) * b)));
}

TEST_F(RigidbodyTest, GravityPointsDownAtStandardStrength) {
  const glm::vec3 g = Physics::Gravity();
  EXPECT_FLOAT_EQ(g.x, 0.f);
  EXPECT_FLOAT_EQ(g.y, -9.81f);
  EXPECT_FLOAT_EQ(g.z, 0.f);
}

struct FallCase {
  const char* name;
  bool kinematic;
  bool useGravity;
  bool falls;
};

class Falling : public PhysicsTest, public ::testing::WithParamInterface<FallCase> {};

TEST_P(Falling, OnlyDynamicBodiesWithGravityFall) {
  Rigidbody& rb = Ball("Ball", {0, 10, 0}, GetParam().kinematic);
  rb.useGravity = GetParam().useGravity;
  Step(50);  // one second
  const float y = rb.transform().position().y;
  if (GetParam().falls) {
    // Half of g t^2 is 4.9 m; the stepped integration runs slightly ahead of it.
    EXPECT_LT(y, 10.f - 4.8f);
    // If each step adds to the speed before it moves the body, the fall is 9.81 * 0.0004 * (1 + 2
    // + ... + 50) = 5.0 m, inside the window of 4.8 to 5.3 m.
    EXPECT_GT(y, 10.f - 5.3f);
    EXPECT_LT(rb.velocity().y, -9.f);
  } else {
    EXPECT_FLOAT_EQ(y, 10.f);
    EXPECT_FLOAT_EQ(rb.velocity().y, 0.f);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Falling,
                         ::testing::Values(FallCase{"Dynamic", false, true, true},
                                           FallCase{"Kinematic", true, true, false},
                                           FallCase{"NoGravity", false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RigidbodyTest, BodyMovedByCodeFollowsItsTransform) {
  Rigidbody& dynamic = Ball("Dynamic", {0, 0, 0}, false);
  Rigidbody& kinematic = Ball("Kinematic", {0, 3, 0}, true);
  // Both bodies enter the world at their old places first, so the later writes move simulated
  // bodies and do not merely set starting poses.
  Step();
  dynamic.transform().SetPosition({5, 0, 0});
  kinematic.transform().SetPosition({-5, 3, 0});
  Step(3);

  EXPECT_NEAR(dynamic.transform().position().x, 5.f, 1e-4f);
  EXPECT_NEAR(kinematic.transform().position().x, -5.f, 1e-4f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(scene, Ray{{0, 0, 0}, {1, 0, 0}}, hit));
  EXPECT_EQ(hit.rigidbody(), &dynamic);
  EXPECT_NEAR(hit.point.x, 4.5f, 1e-3f);
  ASSERT_TRUE(Physics::Raycast(scene, Ray{{0, 3, 0}, {-1, 0, 0}}, hit));
  EXPECT_EQ(hit.rigidbody(), &kinematic);
  EXPECT_NEAR(hit.point.x, -4.5f, 1e-3f);
}

TEST_F(RigidbodyTest, MovedParentCarriesTheBodyOfAChild) {
  GameObject& carrier = Object("Carrier", {0, 0, 0});
  GameObject& piece = Object("Piece", {0, 0, 0}, &carrier);
  piece.AddComponent<BoxCollider>();
  auto& rb = piece.AddComponent<Rigidbody>();
  rb.isKinematic = true;
  Step();
  // No step follows this move, so the raycast itself has to see the carried child. Its unit box is
  // now centred at z = 6, which puts the near face at 5.5.
  carrier.transform().SetPosition({0, 0, 6});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(scene, Ray{{0, 0, 0}, {0, 0, 1}}, hit));
  EXPECT_NEAR(hit.distance, 5.5f, 1e-3f);
}

TEST_F(RigidbodyTest, VelocityMovesABodyAndIsReadBack) {
  Rigidbody& rb = Ball("Ball", {0, 0, 0}, false);
  rb.SetVelocity({2, 0, 0});
  Step(50);
  // 2 m/s for 50 steps of 0.02 s is 2 m. The tolerance is tight enough that noticeable default
  // drag would fail here.
  EXPECT_NEAR(rb.transform().position().x, 2.f, 1e-3f);
  EXPECT_NEAR(rb.velocity().x, 2.f, 1e-4f);
}

TEST_F(RigidbodyTest, DragSlowsABodyDown) {
  Rigidbody& rb = Ball("Ball", {0, 0, 0}, false);
  rb.drag = 5.f;
  rb.SetVelocity({2, 0, 0});
  Step(10);
  // Ten steps are 0.2 s, and a drag of 5 over that time leaves about 0.35 of the speed, or 0.7
  // m/s. The lower bound shows that drag does not reverse the motion.
  EXPECT_LT(rb.velocity().x, 2.f * 0.5f);
  EXPECT_GT(rb.velocity().x, 0.f);
}

struct ForceCase {
  const char* name;
  ForceMode mode;
  glm::vec3 amount;
  float expectedVelocityX;  // after one step, mass 2
};

class Forces : public PhysicsTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(Forces, ChangeVelocityAtTheNextStepByMode) {
  Rigidbody& rb = Ball("Ball", {0, 0, 0}, false);
  rb.mass = 2.f;
  Step();
  rb.AddForce(GetParam().amount, GetParam().mode);
  EXPECT_FLOAT_EQ(rb.velocity().x, 0.f);  // nothing happens before the step
  Step();
  EXPECT_NEAR(rb.velocity().x, GetParam().expectedVelocityX, 1e-4f);
  Step();  // forces last one step, impulses are spent
  EXPECT_NEAR(rb.velocity().x, GetParam().expectedVelocityX, 1e-4f);
}

// With mass 2 and a step of 0.02 s, an impulse of 4 gives 4 / 2 = 2 and a force of 100 gives 100 *
// 0.02 / 2 = 1. An acceleration of 50 gives 50 * 0.02 = 1 whatever the mass, and a velocity change
// is added as it stands.
INSTANTIATE_TEST_SUITE_P(Cases, Forces,
                         ::testing::Values(ForceCase{"Impulse", ForceMode::Impulse, {4, 0, 0}, 2.f},
                                           ForceCase{"Force", ForceMode::Force, {100, 0, 0}, 1.f},
                                           ForceCase{"VelocityChange", ForceMode::VelocityChange, {3, 0, 0}, 3.f},
                                           ForceCase{"Acceleration", ForceMode::Acceleration, {50, 0, 0}, 1.f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FreezeCase {
  const char* name;
  std::uint8_t constraints;
  glm::vec3 torqueImpulse;
  bool turns;
};

class FrozenRotation : public PhysicsTest, public ::testing::WithParamInterface<FreezeCase> {};

TEST_P(FrozenRotation, TorqueTurnsOnlyFreeAxes) {
  GameObject& o = Object("Crate", {0, 0, 0});
  o.AddComponent<BoxCollider>();
  auto& rb = o.AddComponent<Rigidbody>();
  rb.useGravity = false;
  rb.constraints = GetParam().constraints;
  const glm::quat start = o.transform().rotation();
  Step();
  rb.AddTorque(GetParam().torqueImpulse, ForceMode::Impulse);
  Step(20);
  const float turned = AngleBetween(start, o.transform().rotation());
  if (GetParam().turns) {
    EXPECT_GT(turned, 10.f);
  } else {
    EXPECT_LT(turned, 0.01f);
    EXPECT_NEAR(glm::length(rb.angularVelocity()), 0.f, 1e-5f);
  }
}

// The constraints are bits combined with |. The two upright cases share the same bits and differ
// only in the torque, which shows that the lock works per axis and does not freeze the whole body.
INSTANTIATE_TEST_SUITE_P(
    Cases, FrozenRotation,
    ::testing::Values(FreezeCase{"Free", kConstraintsNone, {0, 0, 2}, true},
                      FreezeCase{"AllFrozen", kFreezeRotation, {1, 2, 3}, false},
                      FreezeCase{"UprightTurnsAboutY", kFreezeRotationX | kFreezeRotationZ, {0, 2, 0}, true},
                      FreezeCase{"UprightIgnoresTipping", kFreezeRotationX | kFreezeRotationZ, {2, 0, 2}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The stone falls at x = 0.4, beside the capsule's axis, so its push tends to tip the hero about
// Z, which is locked. Y is free, but both objects lie at z = 0, so the hit gives no reason to spin
// and the whole rotation can be compared with the identity.
TEST_F(RigidbodyTest, FrozenBodyStaysUprightWhenHitOffCentre) {
  Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
  GameObject& hero = Object("Hero", {0, 1, 0});
  hero.AddComponent<CapsuleCollider>();
  auto& rb = hero.AddComponent<Rigidbody>();
  rb.constraints = kFreezeRotationX | kFreezeRotationZ;
  Ball("Stone", {0.4f, 3.5f, 0}, false).useGravity = true;
  Step(100);
  EXPECT_LT(AngleBetween(glm::quat(1, 0, 0, 0), hero.transform().rotation()), 0.01f);
}

TEST_F(RigidbodyTest, MovesTakeEffectAtTheNextStep) {
  Rigidbody& kinematic = Ball("Lift", {0, 0, 0}, true);
  Rigidbody& dynamic = Ball("Crate", {0, 5, 0}, false);
  Step();
  const glm::quat turned = glm::angleAxis(glm::radians(90.f), glm::vec3(0, 1, 0));
  kinematic.MovePosition({3, 0, 0});
  // This body gets two moves for the same step, and neither may replace the other.
  dynamic.MoveRotation(turned);
  dynamic.MovePosition({0, 5, 2});
  EXPECT_FLOAT_EQ(kinematic.transform().position().x, 0.f);
  Step();
  EXPECT_NEAR(kinematic.transform().position().x, 3.f, 1e-4f);
  EXPECT_NEAR(dynamic.transform().position().z, 2.f, 1e-4f);
  EXPECT_LT(AngleBetween(turned, dynamic.transform().rotation()), 0.01f);
}

TEST_F(RigidbodyTest, KinematicSwitchStopsAndRestartsTheFall) {
  Rigidbody& rb = Ball("Hero", {0, 10, 0}, false);
  rb.useGravity = true;
  Step(10);
  const float y = rb.transform().position().y;
  EXPECT_LT(y, 10.f);
  rb.isKinematic = true;
  Step(10);
  EXPECT_FLOAT_EQ(rb.transform().position().y, y);
  rb.isKinematic = false;
  Step(10);
  EXPECT_LT(rb.transform().position().y, y);
}

TEST_F(RigidbodyTest, ColliderAddedBeforeTheBodyMovesWithIt) {
  GameObject& o = Object("Crate", {0, 10, 0});
  auto& box = o.AddComponent<BoxCollider>();  // enabled first: static for a moment
  auto& rb = o.AddComponent<Rigidbody>();
  Step(25);
  EXPECT_EQ(box.attachedRigidbody(), &rb);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(scene, Ray{{0, 20, 0}, {0, -1, 0}}, hit));
  EXPECT_EQ(hit.rigidbody(), &rb);
  // Half a second of falling is about 1.3 m, which puts the top of the box near 9.2. A collider
  // left behind as static would stop the ray at 10.5, above the limit of 10.
  EXPECT_NEAR(hit.point.y, o.transform().position().y + 0.5f, 1e-3f);
  EXPECT_LT(hit.point.y, 10.f);
}

TEST_F(RigidbodyTest, ReactivatedObjectGetsItsBodyAndCollidersBack) {
  Rigidbody& rb = Ball("Hero", {0, 10, 0}, false);
  rb.useGravity = true;
  Step();
  EXPECT_EQ(world().bodyCount(), 1u);
  EXPECT_EQ(world().colliderCount(), 1u);
  // The counts are read with no step in between: deactivation takes the body and its collider out
  // of the world at once.
  rb.gameObject().SetActive(false);
  EXPECT_EQ(world().bodyCount(), 0u);
  EXPECT_EQ(world().colliderCount(), 0u);
  const float y = rb.transform().position().y;
  Step(10);
  EXPECT_FLOAT_EQ(rb.transform().position().y, y);
  rb.gameObject().SetActive(true);
  EXPECT_EQ(world().bodyCount(), 1u);
  Step(10);
  EXPECT_LT(rb.transform().position().y, y);
}

TEST_F(RigidbodyTest, DisabledBodyLeavesItsCollidersStatic) {
  GameObject& o = Object("Crate", {0, 10, 0});
  auto& box = o.AddComponent<BoxCollider>();
  auto& rb = o.AddComponent<Rigidbody>();
  rb.SetEnabled(false);
  EXPECT_EQ(box.attachedRigidbody(), nullptr);
  Step(20);
  EXPECT_FLOAT_EQ(o.transform().position().y, 10.f);
  // There is room for two hits, so a second copy of the collider left in the world would show as a
  // count of 2.
  std::array<RaycastHit, 2> hits{};
  EXPECT_EQ(Physics::RaycastNonAlloc(scene, Ray{{0, 20, 0}, {0, -1, 0}}, hits), 1);
}

TEST_F(RigidbodyTest, BadInputIsLoggedAndStillSimulated) {
  LogCapture log;
  GameObject& heavy = Object("Heavy", {0, 10, 0});
  heavy.AddComponent<SphereCollider>();
  auto& negative = heavy.AddComponent<Rigidbody>();
  negative.mass = -1.f;
  auto& lonely = Object("Lonely", {5, 10, 0}).AddComponent<Rigidbody>();
  Box("Flat", {10, 0, 0}, {0, 1, 1});
  Step(10);

  const std::string massLine = "Rigidbody on 'Heavy' has mass -1; a body needs a positive mass, using 1";
  EXPECT_TRUE(log.Contains(LogLevel::Warning, massLine));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Rigidbody on 'Lonely' has no collider; it collides with nothing"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning,
                           "BoxCollider on 'Flat' has a zero or negative size; it is given a size of 0.001"));
  EXPECT_LT(negative.transform().position().y, 10.f);
  EXPECT_LT(lonely.transform().position().y, 10.f);
  Step(10);  // warned once, not every step
  EXPECT_EQ(log.Count(massLine), 1);
}

TEST_F(RigidbodyTest, AnObjectScaledDownToNothingIsNoSizeFault) {
  LogCapture log;
  GameObject& piece = Box("Piece", {0, 10, 0}).gameObject();
  // The size warning concerns the collider's own size, which is still positive here. Size times
  // scale is 0 and later 0.00001, both below the substitute of 0.001, and still nothing may be
  // logged.
  piece.transform().SetLocalScale(glm::vec3(0.f));
  Step(2);
  piece.transform().SetLocalScale(glm::vec3(1e-5f));
  Step(2);
  EXPECT_FALSE(log.Contains("zero or negative size"));
}

}  // namespace
}  // namespace shelter::test

namespace shelter::test {
namespace {

TEST_F(RigidbodyTest, ColliderReparentedOntoABodyMovesWithIt) {
  GameObject& cart = Object("Cart", {0, 10, 0});
  auto& rb = cart.AddComponent<Rigidbody>();
  cart.AddComponent<SphereCollider>();
  auto& crate = Box("Crate", {3, 10, 0});
  Step();
  EXPECT_EQ(crate.attachedRigidbody(), nullptr);
  crate.transform().SetParent(&cart.transform());
  EXPECT_EQ(crate.attachedRigidbody(), &rb);
  Step(25);
  RaycastHit hit;
  // A ray at x = 3 finds the crate only if reparenting kept its world position. Left behind as
  // static, its top would be at 10.5.
  ASSERT_TRUE(Physics::Raycast(scene, Ray{{3, 20, 0}, {0, -1, 0}}, hit));
  EXPECT_EQ(hit.collider, &crate);
  EXPECT_EQ(hit.rigidbody(), &rb);
  EXPECT_LT(hit.point.y, 10.f);  // carried down by the falling cart
}

}  // namespace
}  // namespace shelter::test
