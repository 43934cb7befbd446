/*
 * Checks which contact events reach which objects when colliders begin or cease to overlap. A
 * ContactRecorder keeps the other collider of each event in one of three lists: entered and exited
 * for triggers, collided for solid contacts. Events arrive during Step, so the tests change the
 * scene, step and then compare the lists. The lists are not cleared in between, so a size of 2
 * means a second event and not two current overlaps. Most movement is done by writing transforms,
 * which makes the overlap at each step known in advance.
 */
#include "PhysicsTestScene.h"

#include <algorithm>

namespace shelter::test {
namespace {

using TriggerTest = PhysicsTest;

struct TriggerCase {
  const char* name;
  bool staticIsTrigger;  // else the moving ball is the trigger
  bool moverKinematic;
};

class TriggerPairs : public PhysicsTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(TriggerPairs, EnterReachesBothObjectsOnceAndExitWhenApart) {
  const TriggerCase& tc = GetParam();
  BoxCollider& zone = Box("Zone", {0, 0, 0}, glm::vec3(2.f), tc.staticIsTrigger);
  auto& zoneLog = zone.gameObject().AddComponent<ContactRecorder>();
  // The last argument is the negated case flag, so exactly one of the two colliders is a trigger
  // in each case.
  Rigidbody& mover = Ball("Mover", {10, 0, 0}, tc.moverKinematic, !tc.staticIsTrigger);
  auto& moverLog = mover.gameObject().AddComponent<ContactRecorder>();
  auto* moverCollider = mover.gameObject().GetComponent<Collider>();

  Step(2);
  EXPECT_TRUE(zoneLog.entered.empty());
  EXPECT_TRUE(moverLog.entered.empty());

  mover.transform().SetPosition({0.5f, 0, 0});
  Step();
  ASSERT_EQ(zoneLog.entered.size(), 1u);
  ASSERT_EQ(moverLog.entered.size(), 1u);
  EXPECT_EQ(zoneLog.entered[0], moverCollider);
  EXPECT_EQ(moverLog.entered[0], &zone);

  Step(5);  // staying inside reports nothing new
  EXPECT_EQ(zoneLog.entered.size(), 1u);
  EXPECT_EQ(moverLog.entered.size(), 1u);
  EXPECT_TRUE(zoneLog.exited.empty());
  EXPECT_TRUE(zoneLog.collided.empty());

  mover.transform().SetPosition({10, 0, 0});
  Step();
  ASSERT_EQ(zoneLog.exited.size(), 1u);
  ASSERT_EQ(moverLog.exited.size(), 1u);
  EXPECT_EQ(zoneLog.exited[0], moverCollider);
  EXPECT_EQ(moverLog.exited[0], &zone);
}

INSTANTIATE_TEST_SUITE_P(Cases, TriggerPairs,
                         ::testing::Values(TriggerCase{"StaticTriggerKinematicBall", true, true},
                                           TriggerCase{"StaticTriggerDynamicBall", true, false},
                                           TriggerCase{"TriggerBallKinematic", false, true},
                                           TriggerCase{"TriggerBallDynamic", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The collider sits on the child and the body on its parent. Both objects must hear of the entry,
// once each, while the zone is told of the child's collider.
TEST_F(TriggerTest, ChildColliderReportsToItsObjectAndToTheBodyObject) {
  BoxCollider& zone = Box("Zone", {0, 0, 0}, glm::vec3(2.f), true);
  auto& zoneLog = zone.gameObject().AddComponent<ContactRecorder>();
  GameObject& hero = Object("Hero", {10, 0, 0});
  auto& body = hero.AddComponent<Rigidbody>();
  body.isKinematic = true;
  auto& heroLog = hero.AddComponent<ContactRecorder>();
  GameObject& part = Object("Body", {10, 0, 0}, &hero);
  auto& sphere = part.AddComponent<SphereCollider>();
  auto& partLog = part.AddComponent<ContactRecorder>();
  EXPECT_EQ(sphere.attachedRigidbody(), &body);

  Step();
  hero.transform().SetPosition({0, 0, 0});
  Step();

  ASSERT_EQ(heroLog.entered.size(), 1u);
  ASSERT_EQ(partLog.entered.size(), 1u);
  ASSERT_EQ(zoneLog.entered.size(), 1u);
  EXPECT_EQ(heroLog.entered[0], &zone);
  EXPECT_EQ(partLog.entered[0], &zone);
  EXPECT_EQ(zoneLog.entered[0], &sphere);
}

TEST_F(TriggerTest, DisabledComponentsAndStaticPairsHearNothing) {
  BoxCollider& zone = Box("Zone", {0, 0, 0}, glm::vec3(2.f), true);
  auto& quiet = zone.gameObject().AddComponent<ContactRecorder>();
  quiet.SetEnabled(false);
  auto& staticLog = Box("Crate", {0.5f, 0, 0}).gameObject().AddComponent<ContactRecorder>();
  // Two recorders share the zone object and the first is disabled. This one proves that an event
  // was really sent while the other kept quiet.
  auto& listener = zone.gameObject().AddComponent<ContactRecorder>();
  Rigidbody& mover = Ball("Mover", {0, 0, 0}, true);
  Step();

  EXPECT_TRUE(quiet.entered.empty());
  // Two static colliders overlapping never make a pair; only the body entered.
  ASSERT_EQ(listener.entered.size(), 1u);
  EXPECT_EQ(listener.entered[0], mover.gameObject().GetComponent<Collider>());
  // The ball overlaps the crate as well, but neither of them is a trigger, so that pair adds no
  // trigger entry either.
  EXPECT_TRUE(staticLog.entered.empty());
}

TEST_F(TriggerTest, TriggerEditedAtRunTimeStopsPushing) {
  BoxCollider& floor = Box("Floor", {0, -0.5f, 0}, {10, 1, 10});
  auto& ball = Object("Ball", {0, 2, 0});
  ball.AddComponent<SphereCollider>();
  ball.AddComponent<Rigidbody>();
  Step(100);
  EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.05f);  // resting on the floor

  // The ball has come to rest and only the floor is edited. The flag has to reach the simulated
  // collider, and the ball has to start moving again without being touched. One second of free
  // fall then takes it about 5 m down.
  floor.isTrigger = true;
  Step(50);
  EXPECT_LT(ball.transform().position().y, -1.f);  // falls through
}

TEST_F(TriggerTest, SolidContactReportsCollisionEnterOnBothSides) {
  BoxCollider& floor = Box("Floor", {0, -0.5f, 0}, {10, 1, 10});
  auto& floorLog = floor.gameObject().AddComponent<ContactRecorder>();
  auto& ball = Object("Ball", {0, 1, 0});
  auto& sphere = ball.AddComponent<SphereCollider>();
  ball.AddComponent<Rigidbody>();
  auto& ballLog = ball.AddComponent<ContactRecorder>();

  // Two seconds cover a fall of 0.5 m and a long rest on the floor, and the lasting contact is
  // still reported once.
  Step(100);
  ASSERT_EQ(floorLog.collided.size(), 1u);
  ASSERT_EQ(ballLog.collided.size(), 1u);
  EXPECT_EQ(floorLog.collided[0], &sphere);
  EXPECT_EQ(ballLog.collided[0], &floor);
  EXPECT_TRUE(ballLog.entered.empty());
}

TEST_F(TriggerTest, DeactivatedColliderLeavesAndReactivatedEntersAgain) {
  BoxCollider& zone = Box("Zone", {0, 0, 0}, glm::vec3(2.f), true);
  auto& zoneLog = zone.gameObject().AddComponent<ContactRecorder>();
  Rigidbody& mover = Ball("Mover", {0, 0, 0}, true);
  Step();
  ASSERT_EQ(zoneLog.entered.size(), 1u);

  // The ball never moves away. Its exit comes from leaving the world and is read after the next
  // step, and coming back at the same place counts as a fresh entry.
  mover.gameObject().SetActive(false);
  Step();
  EXPECT_EQ(zoneLog.exited.size(), 1u);

  mover.gameObject().SetActive(true);
  Step();
  EXPECT_EQ(zoneLog.entered.size(), 2u);
}

// A trigger and what sits in it, both moved only by code: carried together (a shaking
// crate with its pieces) their overlap is unchanged and reported once; each of them moved
// on its own still enters and leaves.
TEST_F(TriggerTest, PairsNoForceMovesReportOnlyRealChanges) {
  GameObject& crate = Object("Crate", {0, 0, 0});
  GameObject& zoneObject = Object("Zone", {0, 0, 0}, &crate);
  auto& zone = zoneObject.AddComponent<BoxCollider>();
  zone.size = glm::vec3(2.f);
  zone.isTrigger = true;
  auto& zoneLog = zoneObject.AddComponent<ContactRecorder>();
  GameObject& piece = Object("Piece", {0.5f, 0, 0}, &crate);
  auto& pieceBox = piece.AddComponent<BoxCollider>();
  pieceBox.size = glm::vec3(0.4f);
  piece.AddComponent<Rigidbody>().isKinematic = true;
  auto& pieceLog = piece.AddComponent<ContactRecorder>();

  Step();
  ASSERT_EQ(zoneLog.entered.size(), 1u);
  ASSERT_EQ(pieceLog.entered.size(), 1u);

  for (int i = 0; i < 20; ++i) {  // shaken and carried together
    // The tilt runs through 0, 4, 8, 12 and 16 degrees and drops back to 0, while the crate slides
    // as far as x = 1.9. Both children follow, so their world poses change but their relative pose
    // does not.
    crate.transform().SetLocalRotation(glm::angleAxis(glm::radians(static_cast<float>(i % 5) * 4.f), glm::vec3(0, 0, 1)));
    crate.transform().SetPosition({0.1f * static_cast<float>(i), 0, 0});
    Step();
  }
  EXPECT_EQ(zoneLog.entered.size(), 1u);
  EXPECT_TRUE(zoneLog.exited.empty());
  EXPECT_TRUE(pieceLog.exited.empty());

  // At local x = 5 the near side of the piece is at 4.8, well past the zone's edge at 1.
  piece.transform().SetLocalPosition({5.f, 0, 0});  // the piece leaves its zone
  Step();
  ASSERT_EQ(zoneLog.exited.size(), 1u);
  EXPECT_EQ(zoneLog.exited[0], &pieceBox);
  ASSERT_EQ(pieceLog.exited.size(), 1u);

  zoneObject.transform().SetLocalPosition({5.f, 0, 0});  // the zone follows it
  Step();
  EXPECT_EQ(zoneLog.entered.size(), 2u);
  EXPECT_EQ(pieceLog.entered.size(), 2u);

  zone.size = glm::vec3(0.01f);  // edited, nothing moved: the piece is out again
  // The zone now spans 5.995 to 6.005 along the crate's x axis, while the piece ends at 5.2.
  zone.center = glm::vec3(1.f, 0, 0);
  Step();
  EXPECT_EQ(zoneLog.exited.size(), 2u);
}

// A kinematic object's child moved into a static trigger that already overlapped the
// object's box, nothing else moving: the pair is looked at again and reports the entry.
struct ChildMoveCase {
  const char* name;
  bool bodyOnParent;  // one kinematic body on the parent, else one on each child
};

class ChildMovedIntoATrigger : public PhysicsTest, public ::testing::WithParamInterface<ChildMoveCase> {};

TEST_P(ChildMovedIntoATrigger, EntersItAndLeavesAgain) {
  BoxCollider& zone = Box("Zone", {0, 0, 0}, glm::vec3(2.f), true);
  auto& zoneLog = zone.gameObject().AddComponent<ContactRecorder>();
  GameObject& holder = Object("Holder", {0, 0, 0});
  // With the body on the parent, moving a child shifts one collider within a body that itself
  // stays put. With a body on each child, the body itself moves.
  if (GetParam().bodyOnParent) holder.AddComponent<Rigidbody>().isKinematic = true;
  std::vector<GameObject*> children;
  // The unit boxes span 2.5 to 3.5 on either side, so the zone, which ends at 1, lies in the gap:
  // inside the bounds of the two together, yet touching neither.
  for (float x : {-3.f, 3.f}) {
    GameObject& child = Object("Child", {x, 0, 0}, &holder);
    child.AddComponent<BoxCollider>();
    if (!GetParam().bodyOnParent) child.AddComponent<Rigidbody>().isKinematic = true;
    children.push_back(&child);
  }
  Step(3);
  ASSERT_TRUE(zoneLog.entered.empty());

  children[1]->transform().SetLocalPosition({0.5f, 0, 0});
  Step();
  ASSERT_EQ(zoneLog.entered.size(), 1u);
  EXPECT_EQ(zoneLog.entered[0], children[1]->GetComponent<Collider>());
  Step(3);
  EXPECT_EQ(zoneLog.entered.size(), 1u);

  children[1]->transform().SetLocalPosition({2.5f, 0, 0});
  Step();
  EXPECT_EQ(zoneLog.exited.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChildMovedIntoATrigger,
                         ::testing::Values(ChildMoveCase{"OneBodyOnTheParent", true},
                                           ChildMoveCase{"ABodyOnEachChild", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A piece resting in a trigger set free where it is (kinematic to dynamic) stays in the
// trigger: no exit and no second entry.
TEST_F(TriggerTest, APieceSetFreeInsideATriggerStaysInIt) {
  BoxCollider& zone = Box("Zone", {0, 0, 0}, glm::vec3(4.f), true);
  auto& zoneLog = zone.gameObject().AddComponent<ContactRecorder>();
  GameObject& crate = Object("Crate", {0, 0, 0});
  GameObject& piece = Object("Piece", {0, 0, 0}, &crate);
  piece.AddComponent<BoxCollider>().size = glm::vec3(0.5f);
  auto& body = piece.AddComponent<Rigidbody>();
  body.isKinematic = true;
  body.useGravity = false;
  Step(2);
  ASSERT_EQ(zoneLog.entered.size(), 1u);

  piece.transform().SetParent(nullptr, true);
  body.isKinematic = false;
  // Five steps at 0.5 m/s move the piece 0.05 m, far from the zone's edge at 2, so an exit
  // reported here could come only from the change of body kind.
  body.SetVelocity({0.5f, 0, 0});
  Step(5);
  EXPECT_EQ(zoneLog.entered.size(), 1u);
  EXPECT_TRUE(zoneLog.exited.empty());

  body.isKinematic = true;  // and caught again
  Step(2);
  EXPECT_EQ(zoneLog.entered.size(), 1u);
  EXPECT_TRUE(zoneLog.exited.empty());
  // The one real exit. It shows that the pair is still tracked after both switches, since a
  // forgotten pair would report nothing.
  piece.transform().SetPosition({10, 0, 0});
  Step();
  EXPECT_EQ(zoneLog.exited.size(), 1u);
}

}  // namespace
}  // namespace shelter::test
