// Interpolated bodies at a frame rate the fixed step does not divide: 60 frames a second
// over 50 steps a second, where every sixth frame has no step at all.
#include "PhysicsTestScene.h"

#include <glm/gtc/quaternion.hpp>

#include <vector>

namespace shelter::test {
namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr float kSpeed = 3.f;

class Interpolation : public PhysicsTest {
 protected:
  Rigidbody& Runner(RigidbodyInterpolation interpolation) {
    Rigidbody& rb = Ball("Runner", {0, 5, 0}, false);
    rb.interpolation = interpolation;
    rb.SetVelocity({kSpeed, 0, 0});
    return rb;
  }
  // The shown x of each of `frames` frames.
  std::vector<float> Run(Rigidbody& rb, int frames) {
    std::vector<float> xs;
    for (int i = 0; i < frames; ++i) {
      scene.Frame(kFrame);
      xs.push_back(rb.transform().position().x);
    }
    return xs;
  }
  static int StillFrames(const std::vector<float>& xs) {
    int still = 0;
    for (std::size_t i = 1; i < xs.size(); ++i) still += xs[i] == xs[i - 1] ? 1 : 0;
    return still;
  }
};

TEST_F(Interpolation, WithoutItEverySixthFrameStandsStill) {
  Rigidbody& rb = Runner(RigidbodyInterpolation::None);
  const std::vector<float> xs = Run(rb, 60);
  EXPECT_GE(StillFrames(xs), 8);
}

TEST_F(Interpolation, TheShownPoseMovesEveryFrameAndTrailsTheSimulationByAtMostAStep) {
  Rigidbody& rb = Runner(RigidbodyInterpolation::Interpolate);
  Run(rb, 3);  // a pose to start from
  float previous = rb.transform().position().x;
  for (int i = 0; i < 60; ++i) {
    scene.Frame(kFrame);
    const float shown = rb.transform().position().x;
    const float simulated = rb.position().x;
    EXPECT_GT(shown, previous) << "frame " << i;
    EXPECT_LE(shown, simulated + 1e-5f) << "frame " << i;
    EXPECT_GE(shown, simulated - kSpeed * Time::kFixedDeltaTime - 1e-4f) << "frame " << i;
    // Even steps: about the same distance each frame.
    EXPECT_NEAR(shown - previous, kSpeed * kFrame, kSpeed * kFrame * 0.25f) << "frame " << i;
    previous = shown;
  }
  // The simulation itself is what it would be without interpolation.
  Application otherApp;
  Scene plain(otherApp);
  GameObject& o = plain.CreateObject("Runner");
  o.transform().SetPosition({0, 5, 0});
  o.AddComponent<SphereCollider>();
  Rigidbody& reference = o.AddComponent<Rigidbody>();
  reference.useGravity = false;
  reference.SetVelocity({kSpeed, 0, 0});
  for (int i = 0; i < 63; ++i) plain.Frame(kFrame);
  EXPECT_FLOAT_EQ(rb.position().x, reference.position().x);
}

TEST_F(Interpolation, ATeleportIsNotSmoothed) {
  Rigidbody& rb = Runner(RigidbodyInterpolation::Interpolate);
  Run(rb, 10);
  rb.transform().SetPosition({-20, 5, 0});
  EXPECT_FLOAT_EQ(rb.position().x, -20.f);
  const std::vector<float> xs = Run(rb, 6);
  for (float x : xs) {
    EXPECT_GE(x, -20.f);
    EXPECT_LT(x, -20.f + kSpeed * 7 * kFrame);
  }
}

TEST_F(Interpolation, RotationIsSmoothedAndKinematicBodiesAreNot) {
  Rigidbody& spinner = Ball("Spinner", {0, 5, 0}, false);
  spinner.interpolation = RigidbodyInterpolation::Interpolate;
  spinner.SetAngularVelocity({0, 2.f, 0});
  Rigidbody& carried = Ball("Carried", {5, 5, 0}, true);
  carried.interpolation = RigidbodyInterpolation::Interpolate;
  Run(spinner, 3);
  glm::quat previous = spinner.transform().rotation();
  for (int i = 0; i < 12; ++i) {
    carried.MovePosition({5.f + static_cast<float>(i), 5, 0});
    scene.Frame(kFrame);
    const glm::quat shown = spinner.transform().rotation();
    EXPECT_GT(glm::angle(shown * glm::inverse(previous)), 0.f) << "frame " << i;
    previous = shown;
    // A kinematic body shows exactly where the last step put it.
    EXPECT_EQ(carried.transform().position(), carried.position());
  }
}

}  // namespace
}  // namespace shelter::test
