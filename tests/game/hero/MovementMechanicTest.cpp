#include "HeroWorld.h"

#include "engine/animation/AnimationState.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <cmath>

namespace shelter::game {
namespace {

using testing::HeroWorld;

class MovementMechanicTest : public ::testing::Test {
 protected:
  MovementMechanicTest() {
    world.Start();
    world.Frames(1);  // the hero starts and puts free roaming on its stack
    // Free roaming would call Stop every frame; cover it for direct control.
    world.hero->BehaviourStack().Add(&parked);
  }
  // One frame's Move, as the hero's behaviour would call it, then the frame itself.
  void MoveFrame(const glm::vec3& direction) {
    world.movement->Move(direction);
    world.Frames(1);
  }
  float HorizontalSpeed() const {
    const glm::vec3 v = world.body->velocity();
    return glm::length(glm::vec2(v.x, v.z));
  }

  struct Parked final : ISingleBehaviour<Hero*> {
    void OnStart(Hero*) override {}
    void OnEnd(Hero*) override {}
  } parked;
  HeroWorld world;
};

TEST_F(MovementMechanicTest, ReachesFullSpeedFromRestInSixFrames) {
  MoveFrame({1.f, 0.f, 0.f});
  EXPECT_NEAR(world.body->velocity().x, 5.f / 6.f, 1e-3f);
  for (int i = 0; i < 4; ++i) MoveFrame({1.f, 0.f, 0.f});
  EXPECT_LT(world.body->velocity().x, 5.f);
  MoveFrame({1.f, 0.f, 0.f});
  EXPECT_NEAR(world.body->velocity().x, 5.f, 1e-4f);
}

TEST_F(MovementMechanicTest, DiagonalKeysAreNoFasterThanOneKey) {
  for (int i = 0; i < 10; ++i) MoveFrame({1.f, 0.f, 1.f});
  EXPECT_NEAR(HorizontalSpeed(), 5.f, 1e-4f);
}

TEST_F(MovementMechanicTest, VerticalVelocityIsLeftToThePhysics) {
  world.body->SetVelocity({0.f, -3.f, 0.f});
  world.movement->Move({1.f, 0.f, 0.f});
  EXPECT_EQ(world.body->velocity().y, -3.f);
  world.movement->Stop();
  EXPECT_EQ(world.body->velocity(), glm::vec3(0.f, -3.f, 0.f));
}

TEST_F(MovementMechanicTest, AZeroDirectionBrakesButKeepsRunningAndFacing) {
  for (int i = 0; i < 10; ++i) MoveFrame({1.f, 0.f, 0.f});
  const glm::vec3 facing = world.hero->transform().forward();
  MoveFrame(glm::vec3(0.f));
  EXPECT_NEAR(world.body->velocity().x, 5.f - 5.f / 6.f, 1e-3f);
  EXPECT_EQ(world.animation->CurrentActionState()->name(), "run");
  EXPECT_NEAR(glm::dot(world.hero->transform().forward(), facing), 1.f, 1e-5f);
}

TEST_F(MovementMechanicTest, HalfATurnAt360DegreesPerSecondTakesHalfASecond) {
  ASSERT_NEAR(world.hero->transform().forward().z, 1.f, 1e-5f);
  const glm::vec3 back{0.f, 0.f, -1.f};
  for (int i = 0; i < 29; ++i) MoveFrame(back);
  world.Frames(2);  // lets the last rotation move land at a physics step
  EXPECT_LT(glm::dot(world.hero->transform().forward(), back), 0.999f);
  MoveFrame(back);  // frame 30: 0.5 s
  world.Frames(2);
  EXPECT_NEAR(glm::dot(world.hero->transform().forward(), back), 1.f, 1e-4f);
}

// Frames without a physics step must not lose their share of the turn when the body's
// transform shows interpolated poses (it changes every frame).
TEST_F(MovementMechanicTest, AnInterpolatedBodyTurnsJustAsFast) {
  world.body->interpolation = RigidbodyInterpolation::Interpolate;
  const glm::vec3 back{0.f, 0.f, -1.f};
  const auto simulatedForward = [&] { return world.body->rotation() * glm::vec3(0.f, 0.f, 1.f); };
  for (int i = 0; i < 29; ++i) MoveFrame(back);
  world.Frames(2);
  EXPECT_LT(glm::dot(simulatedForward(), back), 0.999f);
  MoveFrame(back);
  world.Frames(2);
  EXPECT_NEAR(glm::dot(simulatedForward(), back), 1.f, 1e-4f);
  world.Frames(3);  // the shown pose catches up
  EXPECT_NEAR(glm::dot(world.hero->transform().forward(), back), 1.f, 1e-4f);
}

TEST_F(MovementMechanicTest, SwitchesBetweenRunAndIdleWithoutRestartingEither) {
  MoveFrame({1.f, 0.f, 0.f});
  AnimationState* run = world.animation->CurrentActionState();
  ASSERT_NE(run, nullptr);
  EXPECT_EQ(run->name(), "run");
  world.Frames(5);
  MoveFrame({1.f, 0.f, 0.f});
  EXPECT_EQ(world.animation->CurrentActionState(), run);
  EXPECT_GT(run->time, 0.05f);  // still running from its start, not rewound

  world.movement->Stop();
  AnimationState* idle = world.animation->CurrentActionState();
  ASSERT_NE(idle, nullptr);
  EXPECT_EQ(idle->name(), "idle");
  EXPECT_EQ(idle->targetWeight(), 1.f);
  EXPECT_EQ(run->targetWeight(), 0.f);
  world.Frames(5);
  const float idleTime = idle->time;
  world.movement->Stop();  // a second Stop leaves the idle clip running
  EXPECT_EQ(idle->time, idleTime);
  EXPECT_EQ(world.animation->CurrentActionState(), idle);
}

TEST_F(MovementMechanicTest, SetForwardTurnsAtOnceOnTheGroundPlane) {
  world.movement->SetForward({1.f, 5.f, 0.f});
  world.Frames(2);
  const glm::vec3 f = world.hero->transform().forward();
  EXPECT_NEAR(f.x, 1.f, 1e-4f);
  EXPECT_NEAR(f.y, 0.f, 1e-4f);
}

// Turning towards a point: bounded by TorqueSpeed per frame, on the ground plane only, with
// an offset in the target's own frame, and facing +z for a point straight above.
TEST_F(MovementMechanicTest, RotateTowardPointTurnsAtMostTorqueSpeedPerFrame) {
  world.movement->RotateTowardPoint({10.f, 0.f, 0.f});  // 90 degrees to the right
  world.Frames(2);  // the move lands at a physics step; nothing turns it further
  const glm::vec3 f = world.hero->transform().forward();
  EXPECT_NEAR(glm::degrees(std::atan2(f.x, f.z)), 360.f / 60.f, 1e-2f);
  for (int i = 0; i < 20; ++i) {
    world.movement->RotateTowardPoint({10.f, 0.f, 0.f});
    world.Frames(1);
  }
  world.Frames(2);
  EXPECT_NEAR(world.hero->transform().forward().x, 1.f, 1e-4f);
}

TEST_F(MovementMechanicTest, RotateTowardPointFlattensAddsTheOffsetAndFacesZForAPointAbove) {
  world.movement->TorqueSpeed = 1e6f;  // no limit to speak of
  struct Case {
    const char* name;
    glm::vec3 point;
    glm::vec3 offset;
    glm::vec3 forward;
  } cases[] = {
      {"AboveAndBehind", {0.f, 10.f, -10.f}, glm::vec3(0.f), {0.f, 0.f, -1.f}},
      {"YawOffset", {10.f, 0.f, 0.f}, {0.f, 30.f, 0.f}, {std::sin(glm::radians(120.f)), 0.f, -0.5f}},
      {"StraightAbove", {0.f, 5.f, 0.f}, glm::vec3(0.f), {0.f, 0.f, 1.f}},
  };
  for (const Case& c : cases) {
    world.movement->SetForward({-1.f, 0.f, 0.f});  // start facing -x each time
    world.Frames(2);
    world.movement->RotateTowardPoint(world.hero->transform().position() + c.point, c.offset);
    world.Frames(2);
    const glm::vec3 f = world.hero->transform().forward();
    EXPECT_NEAR(f.x, c.forward.x, 1e-4f) << c.name;
    EXPECT_NEAR(f.y, c.forward.y, 1e-4f) << c.name;
    EXPECT_NEAR(f.z, c.forward.z, 1e-4f) << c.name;
  }
}

}  // namespace
}  // namespace shelter::game
