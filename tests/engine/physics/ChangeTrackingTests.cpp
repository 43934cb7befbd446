// The world hands Bullet only what changed since its last flush: each kind of change must
// still reach the next ray cast and the next step, and what nobody touched is not re-read.
#include "PhysicsTestScene.h"

#include "engine/core/Geometry.h"
#include "engine/physics/Physics.h"

#include <functional>

namespace shelter::test {
namespace {

using ChangeTrackingTest = PhysicsTest;

// A ray straight down at x = 0 from above; true when it hits `target`.
bool RayHits(Scene& scene, const Collider* target) {
  // The ray is cut at 20 units, so it ends at y = -10. Only the first thing hit counts: another
  // collider above the target gives false just as a miss does.
  RaycastHit hit;
  if (!Physics::Raycast(scene, Ray{{0.f, 10.f, 0.f}, {0.f, -1.f, 0.f}}, hit, 20.f)) return false;
  return hit.collider == target;
}

// One way of changing a box. hitBefore sets both the starting place and the expected answers: the
// ray must agree with it before the change and give the opposite afterwards, so a change that
// leaves the answer as it was does not fit this table.
struct ChangeCase {
  const char* name;
  bool hitBefore;
  // Changes the box (placed at x = 0 or x = 5 as `hitBefore` says) so that the ray down
  // at x = 0 answers the opposite.
  std::function<void(BoxCollider&)> change;
};

class ChangeReachesQueries : public PhysicsTest, public ::testing::WithParamInterface<ChangeCase> {};

// No step runs between the change and the first ray, so the cast itself has to bring the change to
// Bullet; the second ray shows that a step does not undo it. In the "Destroyed" case the box no
// longer exists by then, which works because RayHits compares its address and reads nothing
// through it.
TEST_P(ChangeReachesQueries, NextRayCastAndStepSeeIt) {
  const ChangeCase& tc = GetParam();
  BoxCollider& box = Box("Box", {tc.hitBefore ? 0.f : 5.f, 0.f, 0.f});
  Step(2);
  ASSERT_EQ(RayHits(scene, &box), tc.hitBefore);

  tc.change(box);
  EXPECT_EQ(RayHits(scene, &box), !tc.hitBefore) << "the ray cast right after the change";
  Step();
  EXPECT_EQ(RayHits(scene, &box), !tc.hitBefore) << "after the next step";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChangeReachesQueries,
    ::testing::Values(
        ChangeCase{"MovedAway", true, [](BoxCollider& b) { b.transform().SetPosition({5.f, 0.f, 0.f}); }},
        ChangeCase{"MovedUnder", false, [](BoxCollider& b) { b.transform().SetPosition({0.f, 0.f, 0.f}); }},
        ChangeCase{"ParentMoved", false,
                   [](BoxCollider& b) {
                     // The box keeps its world place at x = 5 when it is attached, so moving the
                     // parent by -5 brings it to x = 0 without its own local position being set.
                     GameObject& parent = b.scene().CreateObject("Parent");
                     b.transform().SetParent(&parent.transform(), true);
                     parent.transform().SetPosition({-5.f, 0.f, 0.f});
                   }},
        ChangeCase{"Disabled", true, [](BoxCollider& b) { b.SetEnabled(false); }},
        ChangeCase{"ObjectSwitchedOff", true, [](BoxCollider& b) { b.gameObject().SetActive(false); }},
        ChangeCase{"Destroyed", true, [](BoxCollider& b) { b.scene().DestroyImmediate(b.gameObject()); }},
        ChangeCase{"CenterEdited", false, [](BoxCollider& b) { b.center = glm::vec3(-5.f, 0.f, 0.f); }},
        ChangeCase{"SizeEdited", false, [](BoxCollider& b) { b.size = glm::vec3(11.f, 1.f, 1.f); }},
        ChangeCase{"ScaledThroughParent", false,
                   [](BoxCollider& b) {
                     // The parent goes to the box's own place before the two are joined, so
                     // scaling grows the box about its centre: 11 wide around x = 5 covers -0.5 to
                     // 10.5, and so x = 0. With the parent left at the origin the centre would be
                     // scaled away to x = 55 and the ray would still miss.
                     GameObject& parent = b.scene().CreateObject("Parent");
                     parent.transform().SetPosition({5.f, 0.f, 0.f});
                     b.transform().SetParent(&parent.transform(), true);
                     parent.transform().SetLocalScale(glm::vec3(11.f, 1.f, 1.f));
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

// Covers both ways off and on, the component's own flag and the object's active state. A step
// follows each switching off, so the collider is already gone when it returns, and none follows
// the switching on, so the ray has to bring it back.
TEST_F(ChangeTrackingTest, AColliderEnabledAgainIsSeenByTheNextRayCast) {
  BoxCollider& box = Box("Box", {0.f, 0.f, 0.f});
  box.SetEnabled(false);
  Step();
  EXPECT_FALSE(RayHits(scene, &box));
  box.SetEnabled(true);
  EXPECT_TRUE(RayHits(scene, &box));
  box.gameObject().SetActive(false);
  Step();
  box.gameObject().SetActive(true);
  EXPECT_TRUE(RayHits(scene, &box));
}

TEST_F(ChangeTrackingTest, OnlyWhatChangedIsReRead) {
  std::vector<BoxCollider*> boxes;
  // The row stands at z = 20 and the ball at z = -20, clear of the ray at z = 0, so only a box
  // moved there on purpose can be hit.
  for (int i = 0; i < 50; ++i) boxes.push_back(&Box("Box", {3.f * static_cast<float>(i), 0.f, 20.f}));
  Rigidbody& ball = Ball("Ball", {0.f, 0.f, -20.f}, true);
  Step(2);
  const std::uint64_t settled = world().rereadCount();

  Step(3);
  // The answer does not matter here; the ray is cast because a query also flushes pending changes
  // and could re-read something.
  RayHits(scene, nullptr);
  EXPECT_EQ(world().rereadCount(), settled) << "nothing moved: steps and ray casts re-read nothing";

  boxes[7]->transform().SetPosition({0.f, 0.f, 0.f});
  EXPECT_TRUE(RayHits(scene, boxes[7]));
  EXPECT_EQ(world().rereadCount(), settled + 1) << "one moved collider, re-read once";

  ball.isKinematic = false;
  ball.isKinematic = true;  // back as it was: still looked at once
  boxes[3]->size = glm::vec3(2.f);
  Step();
  // The three are the box moved earlier, the ball and the resized box. The ball's two flips before
  // one step count once, not twice.
  EXPECT_EQ(world().rereadCount(), settled + 3);
  Step(2);
  EXPECT_EQ(world().rereadCount(), settled + 3);
}

// A move that first reaches Bullet at a step (no query in between) must still be where the
// next ray cast looks: the step, not the flush before it, gives such objects their boxes.
struct StepMoveCase {
  const char* name;
  // Makes the collider at x = 5; its object is what gets moved.
  std::function<Collider&(PhysicsTest&)> make;
};

// Ball and Box are protected in the base fixture. Making them public here lets the case lambdas,
// which are not members, call them after casting their PhysicsTest& down to this class; the cast
// holds because the test passes itself.
class MoveFlushedByAStep : public PhysicsTest, public ::testing::WithParamInterface<StepMoveCase> {
 public:
  using PhysicsTest::Ball;
  using PhysicsTest::Box;
};

TEST_P(MoveFlushedByAStep, IsSeenByTheRayCastAfterTheStep) {
  Collider& collider = GetParam().make(*this);
  Transform& moved = collider.transform();
  Step(2);
  ASSERT_FALSE(RayHits(scene, &collider));

  moved.SetPosition({0.f, 0.f, 0.f});
  // A ray cast before this step would flush the move by itself, and the test would no longer show
  // that the step does it.
  Step();
  EXPECT_TRUE(RayHits(scene, &collider)) << "moved under the ray";
  moved.SetPosition({5.f, 0.f, 0.f});
  Step();
  EXPECT_FALSE(RayHits(scene, &collider)) << "moved away again";
}

// Looks the collider up by its base type and dereferences it unchecked, which relies on Ball
// having added a sphere to the same object.
Collider& BallCollider(Rigidbody& body) { return *body.gameObject().GetComponent<Collider>(); }

INSTANTIATE_TEST_SUITE_P(
    Colliders, MoveFlushedByAStep,
    ::testing::Values(
        StepMoveCase{"Static", [](PhysicsTest& t) -> Collider& {
                       return static_cast<MoveFlushedByAStep&>(t).Box("Box", {5.f, 0.f, 0.f});
                     }},
        StepMoveCase{"StaticTrigger",
                     [](PhysicsTest& t) -> Collider& {
                       return static_cast<MoveFlushedByAStep&>(t).Box("Box", {5.f, 0.f, 0.f}, glm::vec3(1.f), true);
                     }},
        StepMoveCase{"Kinematic", [](PhysicsTest& t) -> Collider& {
                       return BallCollider(static_cast<MoveFlushedByAStep&>(t).Ball("Ball", {5.f, 0.f, 0.f}, true));
                     }},
        StepMoveCase{"Dynamic", [](PhysicsTest& t) -> Collider& {
                       return BallCollider(static_cast<MoveFlushedByAStep&>(t).Ball("Ball", {5.f, 0.f, 0.f}, false));
                     }},
        StepMoveCase{"KinematicTrigger",
                     [](PhysicsTest& t) -> Collider& {
                       return BallCollider(static_cast<MoveFlushedByAStep&>(t).Ball("Ball", {5.f, 0.f, 0.f}, true, true));
                     }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChangeTrackingTest, AForceOnAKinematicBodyIsDroppedAtTheStep) {
  Rigidbody& ball = Ball("Ball", {0.f, 0.f, 0.f}, true);
  Step();
  // Were this kept until the body turns dynamic, one step of 1/50 s at speed 50 would carry the
  // ball 1 unit along z, far beyond the tolerance below.
  ball.AddForce({0.f, 0.f, 50.f}, ForceMode::VelocityChange);
  Step();
  ball.isKinematic = false;
  Step();
  EXPECT_NEAR(ball.velocity().z, 0.f, 1e-4f);
  EXPECT_NEAR(ball.transform().position().z, 0.f, 1e-4f);
}

TEST_F(ChangeTrackingTest, ABodyAddedUnderAStaticColliderTakesItAlong) {
  GameObject& crate = Object("Crate", {0.f, 0.f, 0.f});
  GameObject& part = Object("Part", {0.f, 0.f, 0.f}, &crate);
  auto& box = part.AddComponent<BoxCollider>();
  // This step makes the box known as a static collider first, so adding the body afterwards has to
  // convert it.
  Step();
  auto& body = crate.AddComponent<Rigidbody>();
  body.useGravity = false;
  EXPECT_EQ(box.attachedRigidbody(), &body);
  body.SetVelocity({0.f, 0.f, 10.f});
  // Ten steps of 1/50 s at speed 10 carry the crate 2 units, and its child with it.
  Step(10);
  EXPECT_GT(part.transform().position().z, 1.f);
  EXPECT_FALSE(RayHits(scene, &box)) << "the box moved away with its body";

  scene.Destroy(body);
  Step();
  // Both positions are reset because the body had moved the crate. No step follows, so the ray has
  // to find the box at its new place.
  crate.transform().SetPosition({0.f, 0.f, 0.f});
  part.transform().SetLocalPosition({0.f, 0.f, 0.f});
  EXPECT_TRUE(RayHits(scene, &box)) << "static again, where its object now is";
}

}  // namespace
}  // namespace shelter::test
