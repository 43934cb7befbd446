// Kinematic bodies resting under one parent (the attached pieces of a broken crate under
// its shaking model) move as one Bullet body: each piece must still be hit, block, report
// its contacts and break away as itself.
#include "PhysicsTestScene.h"

#include "engine/core/Geometry.h"
#include "engine/physics/Physics.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <functional>

namespace shelter::test {
namespace {

// A crate-like object: "Crate" (no body) / "Pieces" / three unit boxes with kinematic
// bodies at local x = -2, 0, 2.
class KinematicGroupTest : public PhysicsTest {
 protected:
  // boxes[i] and bodies[i] belong to the same piece, in order of x, so a test can hold the
  // collider a ray hits against the body it should name. The crate and its holder stand at the
  // origin unturned, so local and world places agree until a test moves something.
  void SetUp() override {
    crate = &Object("Crate", {0.f, 0.f, 0.f});
    GameObject& holder = Object("Pieces", {0.f, 0.f, 0.f}, crate);
    for (int i = 0; i < 3; ++i) {
      GameObject& piece = Object("Piece", {-2.f + 2.f * static_cast<float>(i), 0.f, 0.f}, &holder);
      boxes.push_back(&piece.AddComponent<BoxCollider>());
      auto& rb = piece.AddComponent<Rigidbody>();
      rb.isKinematic = true;
      bodies.push_back(&rb);
    }
    // Two steps pass before any test body runs, so whatever the arrival of the pieces costs is
    // over when a test takes its baseline.
    Step(2);
  }

  // The collider a ray straight down at (x, z) hits first above y = -1, or null.
  Collider* HitAt(float x, float z) {
    // The ray is 11 long from y = 10. It meets the top of an unmoved unit box, at y = 0.5, after
    // 9.5, and does not reach a piece that has fallen well below its place. Triggers are ignored,
    // so only a blocking collider can be returned.
    RaycastHit hit;
    if (!Physics::Raycast(scene, Ray{{x, 10.f, z}, {0.f, -1.f, 0.f}}, hit, 11.f, QueryTriggerInteraction::Ignore))
      return nullptr;
    return hit.collider;
  }

  GameObject* crate = nullptr;
  std::vector<BoxCollider*> boxes;
  std::vector<Rigidbody*> bodies;
};

TEST_F(KinematicGroupTest, EachPieceOfAMovedParentIsHitWhereItIsNowAndNoneIsReRead) {
  const std::uint64_t settled = world().rereadCount();
  crate->transform().SetPositionAndRotation({5.f, 0.f, 0.f}, glm::angleAxis(glm::radians(90.f), glm::vec3(0.f, 1.f, 0.f)));
  // The first pass casts its rays before any step has run since the move, so the queries must see
  // the new parent pose by themselves. The second pass asks the same after one step.
  for (int step = 0; step < 2; ++step) {
    for (int i = 0; i < 3; ++i) {
      const float x = -2.f + 2.f * static_cast<float>(i);
      // Turned a quarter about y: local (x, 0, 0) lands at (5, 0, -x).
      EXPECT_EQ(HitAt(5.f, -x), boxes[static_cast<std::size_t>(i)]) << "piece " << i << ", step " << step;
      if (x != 0.f) EXPECT_EQ(HitAt(x, 0.f), nullptr) << "where piece " << i << " was";
    }
    RaycastHit hit;
    // The last piece, local x = 2, is now at z = -2. The hit must name that piece's own body,
    // though the three move as one, and a turn about y leaves its top face at 0.5.
    ASSERT_TRUE(Physics::Raycast(scene, Ray{{5.f, 10.f, -2.f}, {0.f, -1.f, 0.f}}, hit));
    EXPECT_EQ(hit.rigidbody(), bodies[2]);
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-3f);
    Step();
  }
  EXPECT_EQ(world().rereadCount(), settled) << "the pieces rest in their parent: moving it re-reads none of them";

  // A move inside the parent is the contrast to the move above: the piece's place relative to the
  // others changes, so this one must be read again, and only this one.
  bodies[1]->transform().SetLocalPosition({0.f, 0.f, 3.f});
  Step();
  EXPECT_EQ(world().rereadCount(), settled + 2) << "the piece that moved in its parent: its body and its collider";
}

TEST_F(KinematicGroupTest, ABallLandsOnAShakenPieceHearsWhichOneAndFallsOnceItIsSwitchedOff) {
  Rigidbody& ball = Ball("Ball", {0.f, 2.f, 0.f}, false);
  // Ball() turns gravity off, so it has to be turned back on for the drop.
  ball.useGravity = true;
  auto& ballLog = ball.gameObject().AddComponent<ContactRecorder>();
  auto& pieceLog = boxes[1]->gameObject().AddComponent<ContactRecorder>();
  // The parent is turned before every step, to -2 degrees on even passes and +2 on odd ones, so
  // the ball has to land and rest while the group keeps moving.
  for (int i = 0; i < 60; ++i) {
    // A small shake about the vertical through the middle piece.
    crate->transform().SetLocalRotation(glm::angleAxis(glm::radians(i % 2 ? 2.f : -2.f), glm::vec3(0.f, 1.f, 0.f)));
    Step();
  }
  // The box top at 0.5 and the ball's radius of 0.5 put the resting centre at y = 1.
  EXPECT_NEAR(ball.transform().position().y, 1.f, 0.05f) << "resting on the middle piece";
  ASSERT_FALSE(ballLog.collided.empty());
  // Both sides must name each other's collider. The first contact the ball hears of has to be the
  // middle piece, not another member of the group.
  EXPECT_EQ(ballLog.collided.front(), boxes[1]);
  ASSERT_FALSE(pieceLog.collided.empty());
  EXPECT_EQ(pieceLog.collided.front(), ball.gameObject().GetComponent<Collider>());

  // Switching off one piece must take its shape out of the group while its neighbours stay. The
  // ball then drops from y = 1 through the gap.
  boxes[1]->gameObject().SetActive(false);
  Step(30);
  EXPECT_LT(ball.transform().position().y, 0.f) << "nothing holds it any more";
}

TEST_F(KinematicGroupTest, ADetachedPieceFallsAloneAndTheOthersKeepFollowingTheirParent) {
  Rigidbody& piece = *bodies[0];
  piece.transform().SetParent(nullptr, true);
  piece.isKinematic = false;
  Step(30);
  EXPECT_LT(piece.transform().position().y, -1.f) << "falls as its own dynamic body";
  EXPECT_EQ(bodies[1]->transform().position().y, 0.f);
  // The ray ends at y = -1, so null here means the group kept no shape where the detached piece
  // used to be, while the middle piece is still hit.
  EXPECT_EQ(HitAt(-2.f, 0.f), nullptr);
  EXPECT_EQ(HitAt(0.f, 0.f), boxes[1]);

  const float fallen = piece.transform().position().y;
  // Only the two pieces still under the crate may follow it to z = 3. The rays look before a step
  // runs, and the loose piece must keep both its fall and its z = 0.
  crate->transform().SetPosition({0.f, 0.f, 3.f});
  EXPECT_EQ(HitAt(0.f, 3.f), boxes[1]);
  EXPECT_EQ(HitAt(2.f, 3.f), boxes[2]);
  EXPECT_EQ(HitAt(2.f, 0.f), nullptr);
  Step();
  EXPECT_LT(piece.transform().position().y, fallen) << "not carried back by the crate, still falling";
  EXPECT_EQ(piece.transform().position().z, 0.f);
}

// One change to a resting piece or its crate, with the places to probe afterwards. middleAt needs
// a value only when the change moves the crate, since the middle piece then goes with it.
struct PieceChangeCase {
  const char* name;
  // Changes the last piece (at x = 2) or the crate.
  std::function<void(Rigidbody& piece, GameObject& crate)> change;
  glm::vec2 hitAt;   // (x, z) where a ray down must now hit the piece...
  glm::vec2 missAt;  // ...and where it must not
  glm::vec2 middleAt{0.f, 0.f};  // where the middle piece is then
};

class RestingPieceChange : public KinematicGroupTest, public ::testing::WithParamInterface<PieceChangeCase> {};

TEST_P(RestingPieceChange, IsSeenByTheNextRayCastAndStep) {
  const PieceChangeCase& tc = GetParam();
  Collider* piece = boxes[2];
  // No step is run between the change and the first two rays, so a pose or shape cached from the
  // last step would fail here. The same rays are repeated after two steps, to show that stepping
  // does not bring the old state back.
  tc.change(*bodies[2], *crate);
  EXPECT_EQ(HitAt(tc.hitAt.x, tc.hitAt.y), piece) << "right after the change";
  EXPECT_NE(HitAt(tc.missAt.x, tc.missAt.y), piece) << "right after the change";
  Step(2);
  EXPECT_EQ(HitAt(tc.hitAt.x, tc.hitAt.y), piece) << "after steps";
  EXPECT_NE(HitAt(tc.missAt.x, tc.missAt.y), piece) << "after steps";
  EXPECT_EQ(HitAt(tc.middleAt.x, tc.middleAt.y), boxes[1]) << "the middle piece, where its parent has it";
}

// The scale cases probe near an edge, so that size counts and not just the centre. Scaled itself,
// the piece spans x = 2 - 1.5 to 2 + 1.5, so 3.2 hits and 4 misses. With the parent scaled, its
// centre goes to 6 and it spans 4.5 to 7.5, so 7 hits and 8 misses.
INSTANTIATE_TEST_SUITE_P(
    Cases, RestingPieceChange,
    ::testing::Values(
        PieceChangeCase{"MovedInItsParent",
                        [](Rigidbody& p, GameObject&) { p.transform().SetLocalPosition({2.f, 0.f, 4.f}); },
                        {2.f, 4.f}, {2.f, 6.f}},
        PieceChangeCase{"ScaledItself", [](Rigidbody& p, GameObject&) { p.transform().SetLocalScale({3.f, 1.f, 1.f}); },
                        {3.2f, 0.f}, {4.f, 0.f}},
        PieceChangeCase{"ParentScaled",
                        [](Rigidbody&, GameObject& crate) { crate.transform().SetLocalScale({3.f, 1.f, 1.f}); },
                        {7.f, 0.f}, {8.f, 0.f}},
        PieceChangeCase{"ReparentedWhereItIs",
                        [](Rigidbody& p, GameObject& crate) {
                          p.transform().SetParent(nullptr, true);
                          // Moving the crate after the piece has left it tells the two apart: the
                          // piece stays at z = 0 and the middle one goes to z = 5.
                          crate.transform().SetPosition({0.f, 0.f, 5.f});
                        },
                        {2.f, 0.f}, {2.f, 5.f}, {0.f, 5.f}},
        PieceChangeCase{"MovedByItsBody",
                        [](Rigidbody& p, GameObject&) {
                          p.MovePosition({2.f, 0.f, -4.f});
                          // The first rays come right after this function, so it runs the step
                          // that carries out the requested move itself.
                          p.gameObject().scene().Frame(Time::kFixedDeltaTime);
                        },
                        {2.f, -4.f}, {2.f, 0.f}},
        PieceChangeCase{"SwitchedOff",
                        [](Rigidbody& p, GameObject&) {
                          p.gameObject().SetActive(false);
                          // The piece is moved while it is off, so switching it on again must use
                          // the place it has now and not the one it had when it left.
                          p.gameObject().transform().SetLocalPosition({2.f, 0.f, 9.f});
                          p.gameObject().SetActive(true);
                        },
                        {2.f, 9.f}, {2.f, 0.f}}),
    [](const auto& info) { return std::string(info.param.name); });

// The pieces have rested for steps when the trigger is made around one of them, and nothing
// moves after: only the trigger's own arrival can pair it with them.
TEST_F(KinematicGroupTest, AStaticTriggerMadeAroundAPieceAtRestHearsItEnterAndLeave) {
  Step(2);
  // The zone reaches 0.75 from the origin and holds the middle piece, whose half width is 0.5. The
  // neighbours begin at 1.5 and stay outside.
  BoxCollider& zone = Box("Zone", {0.f, 0.f, 0.f}, glm::vec3(1.5f), true);
  auto& zoneLog = zone.gameObject().AddComponent<ContactRecorder>();
  auto& pieceLog = boxes[1]->gameObject().AddComponent<ContactRecorder>();
  Step();
  ASSERT_EQ(zoneLog.entered.size(), 1u);
  EXPECT_EQ(zoneLog.entered[0], boxes[1]) << "only the middle piece is inside";
  ASSERT_EQ(pieceLog.entered.size(), 1u);
  EXPECT_EQ(pieceLog.entered[0], &zone);
  // An overlap that goes on is not a new entry, so the count stays at one.
  Step(3);
  EXPECT_EQ(zoneLog.entered.size(), 1u);

  // Nothing moves apart here: being switched off while inside must itself be reported as leaving,
  // at the next step.
  boxes[1]->gameObject().SetActive(false);
  Step();
  ASSERT_EQ(zoneLog.exited.size(), 1u);
  EXPECT_EQ(zoneLog.exited[0], boxes[1]);
}

TEST_F(KinematicGroupTest, APieceCarriedIntoAStaticTriggerEntersItAndLeavesAgain) {
  BoxCollider& zone = Box("Zone", {0.f, 0.f, 6.f}, glm::vec3(1.f), true);
  auto& zoneLog = zone.gameObject().AddComponent<ContactRecorder>();
  auto& pieceLog = boxes[1]->gameObject().AddComponent<ContactRecorder>();
  // One jump of the parent puts the middle piece right on the zone. The others are 2 to either
  // side, with their near faces 1.5 from its centre.
  crate->transform().SetPosition({0.f, 0.f, 6.f});
  Step();
  ASSERT_EQ(zoneLog.entered.size(), 1u);
  EXPECT_EQ(zoneLog.entered[0], boxes[1]) << "only the middle piece reaches the zone";
  ASSERT_EQ(pieceLog.entered.size(), 1u);
  EXPECT_EQ(pieceLog.entered[0], &zone);
  // Shaking in place keeps it inside: nothing new.
  for (int i = 0; i < 4; ++i) {
    crate->transform().SetLocalRotation(glm::angleAxis(glm::radians(i % 2 ? 3.f : -3.f), glm::vec3(0.f, 1.f, 0.f)));
    Step();
  }
  EXPECT_EQ(zoneLog.entered.size(), 1u);
  EXPECT_TRUE(zoneLog.exited.empty());

  // Only the position is reset, and the last 3 degree turn stays. That does not matter to the
  // middle piece, which sits on the axis of the turn and ends 6 away from the zone.
  crate->transform().SetPosition({0.f, 0.f, 0.f});
  Step();
  ASSERT_EQ(zoneLog.exited.size(), 1u);
  EXPECT_EQ(zoneLog.exited[0], boxes[1]);
  EXPECT_EQ(pieceLog.exited.size(), 1u);
}

}  // namespace
}  // namespace shelter::test
