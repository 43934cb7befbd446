/*
 * Plays particle effects in a real scene, frame by frame, and checks their counts, positions and
 * play state. Make configures each effect while its object is inactive, so that an effect that
 * plays on awake starts with the wanted settings, and Run then advances the scene in fixed steps.
 * An effect is emitting until its cycle ends or it is stopped, but it is playing for as long as it
 * emits or has live particles; many checks rest on that difference.
 */
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/particles/ParticlesSystem.h"

#include <glm/geometric.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace shelter {
namespace {

constexpr float kFrame = 1.f / 60.f;

// The level has to match exactly while the text may be any part of the line, so the same words
// logged at another level do not count.
bool Logged(const LogCapture& log, LogLevel level, std::string_view part) {
  for (const LogLine& line : log.Lines())
    if (line.level == level && line.text.find(part) != std::string::npos) return true;
  return false;
}

class ParticlesTest : public ::testing::Test {
 protected:
  // Configured before the object wakes, as a scene file would.
  ParticleEffect& Make(const std::function<void(ParticleEffect&)>& configure, GameObject* parent = nullptr,
                       const char* name = "fx") {
    GameObject& o = scene.CreateObject(name, parent);
    const bool wasActive = o.activeSelf();
    o.SetActive(false);
    auto& effect = o.AddComponent<ParticleEffect>();
    // Set before configure runs, so a test can override them. With no steady emission and a long
    // life, the counts follow from the bursts a test asks for, and particles do not die unnoticed.
    effect.rateOverTime = 0.f;
    effect.startLifetime = 10.f;
    configure(effect);
    o.SetActive(wasActive);
    return effect;
  }
  void Run(float seconds, float dt = kFrame) {
    // The margin absorbs rounding in the sum. When dt does not divide the time evenly the run goes
    // past it: 1 s at 0.35 s takes three frames and covers 1.05 s.
    for (float t = 0.f; t < seconds - 1e-4f; t += dt) scene.Frame(dt);
  }

  Application app;
  Scene scene{app};
};

struct BurstCase {
  std::string label;
  std::vector<ParticleBurst> bursts;
  float after;
  int expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BurstCase. Without it a failure would print the parameter as raw bytes.
void PrintTo(const BurstCase& c, std::ostream* os) { *os << c.label; }

class BurstEmission : public ParticlesTest, public ::testing::WithParamInterface<BurstCase> {};

TEST_P(BurstEmission, EmitsTheCountsOfTheBurstsPassed) {
  const BurstCase& c = GetParam();
  auto& fx = Make([&](ParticleEffect& e) {
    e.duration = 2.f;
    e.looping = false;
    e.bursts = c.bursts;
  });
  Run(c.after);
  EXPECT_EQ(fx.particleCount(), c.expected);
}

// The cycle lasts 2 s and does not loop, so a burst at exactly 2 s still fires and one at 3 s does
// not. The last case leaves maxParticles at its default, which cuts 5000 down to 1000. The labels
// become part of the test names and may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Bursts, BurstEmission,
    ::testing::Values(BurstCase{"at_start_first_frame", {{0.f, 25}}, kFrame, 25},
                      BurstCase{"later_not_yet", {{0.5f, 7}}, 0.4f, 0},
                      BurstCase{"later_fired", {{0.5f, 7}}, 0.6f, 7},
                      BurstCase{"two_bursts", {{0.f, 3}, {1.f, 4}}, 1.5f, 7},
                      BurstCase{"at_cycle_end", {{2.f, 5}}, 2.2f, 5},
                      BurstCase{"beyond_cycle_never", {{3.f, 5}}, 3.5f, 0},
                      BurstCase{"capped_by_max", {{0.f, 5000}}, kFrame, 1000}),
    [](const auto& info) { return info.param.label; });

class RateEmission : public ParticlesTest, public ::testing::WithParamInterface<float> {};

TEST_P(RateEmission, EmitsAboutRateTimesDurationWhateverTheFrameTime) {
  auto& fx = Make([](ParticleEffect& e) {
    e.duration = 2.f;
    e.looping = false;
    e.rateOverTime = 30.f;
    e.startLifetime = 100.f;
  });
  Run(1.f, GetParam());
  // The longest step overshoots to 1.05 s, which is 31.5 particles' worth and so at most 31 whole
  // ones, still within the tolerance.
  EXPECT_NEAR(fx.particleCount(), 30, 1);
  EXPECT_TRUE(fx.isEmitting());
  Run(2.f, GetParam());
  // The run goes well past the end of the cycle, but emission stops at 2 s: 2 times 30 is 60, even
  // when a frame straddles the end.
  EXPECT_NEAR(fx.particleCount(), 60, 1);
  EXPECT_FALSE(fx.isEmitting());
  EXPECT_TRUE(fx.IsPlaying());
  // The clock stops at the duration instead of running on with the frames.
  EXPECT_FLOAT_EQ(fx.time(), 2.f);
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, RateEmission, ::testing::Values(1.f / 60.f, 1.f / 30.f, 0.1f, 0.35f));

TEST_F(ParticlesTest, StopKeepsLiveParticlesUntilTheirLifetimeEnds) {
  auto& fx = Make([](ParticleEffect& e) {
    e.bursts = {{0.f, 10}};
    e.rateOverTime = 20.f;
    e.startLifetime = 1.f;
  });
  Run(0.1f);
  const int live = fx.particleCount();
  EXPECT_GE(live, 10);
  fx.Stop();
  EXPECT_FALSE(fx.isEmitting());
  EXPECT_TRUE(fx.IsPlaying());
  Run(0.5f);
  EXPECT_EQ(fx.particleCount(), live);  // none new, none dead yet
  EXPECT_TRUE(fx.IsPlaying());
  // By the end 1.2 s have passed. The youngest particle was born within the first 0.1 s and lives
  // for 1 s, so all are dead by then.
  Run(0.6f);
  EXPECT_EQ(fx.particleCount(), 0);
  EXPECT_FALSE(fx.IsPlaying());
}

TEST_F(ParticlesTest, StopAndClearEndsAtOnce) {
  auto& fx = Make([](ParticleEffect& e) { e.bursts = {{0.f, 10}}; });
  Run(0.1f);
  fx.Stop(true, StopBehavior::StopEmittingAndClear);
  EXPECT_EQ(fx.particleCount(), 0);
  EXPECT_FALSE(fx.IsPlaying());
  // Running on shows that the cleared effect does not start again by itself.
  Run(0.5f);
  EXPECT_EQ(fx.particleCount(), 0);
}

TEST_F(ParticlesTest, ClearEmptiesButKeepsEmitting) {
  auto& fx = Make([](ParticleEffect& e) { e.rateOverTime = 100.f; });
  Run(0.5f);
  EXPECT_GT(fx.particleCount(), 0);
  fx.Clear();
  EXPECT_EQ(fx.particleCount(), 0);
  EXPECT_TRUE(fx.positions().empty());
  EXPECT_TRUE(fx.isEmitting());
  Run(0.1f);
  EXPECT_GT(fx.particleCount(), 0);
}

TEST_F(ParticlesTest, LoopingRestartsTheCycleAndItsBursts) {
  struct Case {
    bool looping;
    int countAfterSecondStart;
    bool playing;
  };
  for (const Case c : {Case{true, 5, true}, Case{false, 0, false}}) {
    auto& fx = Make([&](ParticleEffect& e) {
      e.duration = 1.f;
      e.looping = c.looping;
      e.bursts = {{0.f, 5}};
      e.startLifetime = 0.5f;
    });
    Run(0.1f);
    EXPECT_EQ(fx.particleCount(), 5);
    // At 0.7 s the burst has outlived its 0.5 s, so any particles counted later must come from a
    // second burst.
    Run(0.6f);
    EXPECT_EQ(fx.particleCount(), 0);
    EXPECT_TRUE(fx.IsPlaying());  // still inside the first cycle
    // This brings the time to 1.1 s. A looping effect began its second cycle at 1 s and fired the
    // burst again; the other has neither emission nor particles left and is over.
    Run(0.4f);
    EXPECT_EQ(fx.particleCount(), c.countAfterSecondStart) << "looping " << c.looping;
    EXPECT_EQ(fx.IsPlaying(), c.playing);
    if (c.looping) {
      EXPECT_LT(fx.time(), 0.2f);
    }
    // Takes the first case's effect out of the scene before the next one is made.
    scene.Destroy(fx.gameObject());
    scene.Frame(kFrame);
  }
}

TEST_F(ParticlesTest, PlayAfterTheEndStartsAgainWhilePlayWhileEmittingDoesNot) {
  auto& fx = Make([](ParticleEffect& e) {
    e.duration = 0.5f;
    e.looping = false;
    e.bursts = {{0.f, 4}};
    e.startLifetime = 0.2f;
  });
  Run(0.3f);
  // The burst died at 0.2 s, while the cycle runs to 0.5 s. A restart here would fire it again and
  // leave four particles at the next check.
  fx.Play();  // still emitting: no restart, no second burst
  Run(0.1f);
  EXPECT_EQ(fx.particleCount(), 0);
  Run(0.5f);
  EXPECT_FALSE(fx.IsPlaying());
  // The effect has ended by now, so Play rewinds the clock to zero and the burst at time zero
  // fires in the next frame.
  fx.Play();
  EXPECT_FLOAT_EQ(fx.time(), 0.f);
  Run(kFrame);
  EXPECT_EQ(fx.particleCount(), 4);
}

TEST_F(ParticlesTest, ChildEffectsPlayAndStopWithTheParent) {
  // Nothing starts on awake, so any emission seen in this test comes from the calls to Play.
  auto quiet = [](ParticleEffect& e) {
    e.playOnAwake = false;
    e.rateOverTime = 50.f;
  };
  auto& parent = Make(quiet, nullptr, "parent");
  auto& child = Make(quiet, &parent.gameObject(), "child");
  auto& grandchild = Make(quiet, &child.gameObject(), "grandchild");
  auto& off = Make(quiet, &parent.gameObject(), "off");
  off.gameObject().SetActive(false);
  EXPECT_FALSE(parent.IsPlaying());

  parent.Play();
  EXPECT_TRUE(parent.isEmitting());
  EXPECT_TRUE(child.isEmitting());
  EXPECT_TRUE(grandchild.isEmitting());
  EXPECT_FALSE(off.isEmitting());  // inactive objects are left alone
  Run(0.2f);
  EXPECT_GT(grandchild.particleCount(), 0);

  parent.Stop();
  EXPECT_FALSE(child.isEmitting());
  EXPECT_FALSE(grandchild.isEmitting());
  // Passing false limits the call to this one effect. The particles of the children live for 10 s,
  // so they are still out when the parent is asked about the whole family.
  parent.Clear(false);
  EXPECT_EQ(parent.particleCount(), 0);
  EXPECT_FALSE(parent.IsPlaying(false));
  EXPECT_TRUE(parent.IsPlaying(true));  // the children's particles are still out
  parent.Clear();
  EXPECT_FALSE(parent.IsPlaying(true));

  parent.Play(false);
  EXPECT_TRUE(parent.isEmitting());
  EXPECT_FALSE(child.isEmitting());
}

TEST_F(ParticlesTest, InactiveObjectDoesNotSimulateAndRestartsWhenSwitchedOn) {
  auto& fx = Make([](ParticleEffect& e) { e.rateOverTime = 60.f; });
  auto& system = scene.System<ParticlesSystem>();
  Run(0.5f);
  EXPECT_GT(fx.particleCount(), 0);
  ASSERT_EQ(system.effects().size(), 1u);

  // Switching off drops the particles at once and takes the effect out of the system's list, with
  // no frame needed.
  fx.gameObject().SetActive(false);
  EXPECT_EQ(fx.particleCount(), 0);
  EXPECT_FALSE(fx.IsPlaying());
  EXPECT_TRUE(system.effects().empty());
  // Has no effect on an inactive object, and is not remembered for later either: the count stays
  // zero through the following run.
  fx.Play();
  Run(0.5f);
  EXPECT_EQ(fx.particleCount(), 0);
  EXPECT_FALSE(fx.IsPlaying());

  fx.gameObject().SetActive(true);  // plays on awake again, from the start
  EXPECT_TRUE(fx.isEmitting());
  EXPECT_FLOAT_EQ(fx.time(), 0.f);
  Run(0.5f);
  // Half a second at 60 per second gives 30. Particles or time carried over from before the switch
  // would show up as a larger count.
  EXPECT_NEAR(fx.particleCount(), 30, 1);
  EXPECT_EQ(system.liveParticleCount(), fx.particleCount());
}

TEST_F(ParticlesTest, DisabledComponentDoesNotPlay) {
  auto& fx = Make([](ParticleEffect& e) { e.bursts = {{0.f, 3}}; });
  // The effect already began to play when it woke in Make. Disabling it before the first frame
  // keeps its burst at time zero from appearing.
  fx.SetEnabled(false);
  fx.Play();
  Run(0.1f);
  EXPECT_EQ(fx.particleCount(), 0);
  EXPECT_FALSE(fx.IsPlaying());
}

TEST_F(ParticlesTest, LocalParticlesFollowTheEmitterWorldOnesStay) {
  auto still = [](SimulationSpace space) {
    // The space is captured by value because the returned function is used after this call has
    // ended.
    return [space](ParticleEffect& e) {
      e.simulationSpace = space;
      e.shape = ParticleShape::Point;
      e.startSpeed = 0.f;
      e.bursts = {{0.f, 3}};
    };
  };
  auto& local = Make(still(SimulationSpace::Local), nullptr, "local");
  auto& world = Make(still(SimulationSpace::World), nullptr, "world");
  Run(kFrame);
  local.transform().SetPosition({5, 0, 0});
  world.transform().SetPosition({5, 0, 0});
  Run(kFrame);
  ASSERT_EQ(local.positions().size(), 3u);
  ASSERT_EQ(world.positions().size(), 3u);
  // Positions are reported in world space for both kinds. Particles without speed therefore show
  // the whole move of a local emitter, and none of it for a world one.
  for (const auto& p : local.positions()) EXPECT_NEAR(glm::distance(p, glm::vec3(5, 0, 0)), 0.f, 1e-5f);
  for (const auto& p : world.positions()) EXPECT_NEAR(glm::length(p), 0.f, 1e-5f);
}

TEST_F(ParticlesTest, GravityPullsParticlesDown) {
  auto& fx = Make([](ParticleEffect& e) {
    e.shape = ParticleShape::Point;
    e.startSpeed = 0.f;
    e.gravityModifier = 1.f;
    e.bursts = {{0.f, 1}};
  });
  Run(1.f);
  ASSERT_EQ(fx.positions().size(), 1u);
  // Half g t squared, give or take the integration step.
  EXPECT_NEAR(fx.positions()[0].y, -0.5f * ParticleEffect::kGravity, 0.2f);
}

TEST_F(ParticlesTest, ShapesPlaceAndAimParticles) {
  auto& sphere = Make(
      [](ParticleEffect& e) {
        e.shape = ParticleShape::Sphere;
        e.shapeRadius = 2.f;
        e.startSpeed = 0.f;
        e.bursts = {{0.f, 200}};
      },
      nullptr, "sphere");
  auto& cone = Make(
      [](ParticleEffect& e) {
        e.shape = ParticleShape::Cone;
        e.shapeRadius = 0.f;
        e.shapeAngle = 0.f;
        e.startSpeed = 1.f;
        e.bursts = {{0.f, 50}};
      },
      nullptr, "cone");
  cone.transform().SetLocalEulerAngles({90, 0, 0});  // local up turned to world forward
  Run(1.f);
  float farthest = 0.f;
  for (const auto& p : sphere.positions()) farthest = std::max(farthest, glm::length(p));
  EXPECT_LE(farthest, 2.f + 1e-4f);
  EXPECT_GT(farthest, 1.f);  // not all stuck at the centre
  ASSERT_EQ(cone.particleCount(), 50);
  const glm::vec3 along = cone.transform().up();
  // With no angle and no radius every particle leaves straight along the emitter's up direction.
  // At speed 1 for 1 s it has gone one unit, which is where the tip of the unit vector lies; the
  // tolerance covers a frame or two of timing.
  for (const auto& p : cone.positions()) EXPECT_NEAR(glm::distance(p, along), 0.f, 0.05f);
}

TEST_F(ParticlesTest, DrawDataCarriesSizeColourAndAge) {
  auto& fx = Make([](ParticleEffect& e) {
    e.startSize = 2.f;
    e.startColor = Color(1.f, 0.5f, 0.f, 1.f);
    e.bursts = {{0.f, 4}};
    e.startLifetime = 3.f;
  });
  fx.transform().SetLocalScale({3, 3, 3});
  Run(0.5f);
  ASSERT_EQ(fx.sizes().size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    // The start size of 2 is multiplied by the object's scale of 3, although the scale was set
    // after the effect woke.
    EXPECT_FLOAT_EQ(fx.sizes()[i], 6.f);
    EXPECT_EQ(fx.colors()[i], Color(1.f, 0.5f, 0.f, 1.f));
    EXPECT_FLOAT_EQ(fx.lifetimes()[i], 3.f);
    EXPECT_GT(fx.ages()[i], 0.4f);
    EXPECT_LT(fx.ages()[i], 0.6f);
  }
}

TEST_F(ParticlesTest, SameSeedSameParticles) {
  // Builds its own application and scene, which hide the fixture's, so that each run begins from
  // the same state. The seed is set before the effect exists, ahead of any random draw it makes.
  auto positionsOf = [](std::uint32_t seed) {
    Application app;
    Scene scene(app);
    scene.random().Seed(seed);
    GameObject& o = scene.CreateObject("fx");
    o.SetActive(false);
    auto& fx = o.AddComponent<ParticleEffect>();
    fx.shape = ParticleShape::Sphere;
    fx.bursts = {{0.f, 20}};
    o.SetActive(true);
    for (int i = 0; i < 10; ++i) scene.Frame(kFrame);
    // Copied into a vector because the scene and its effect are destroyed when the function
    // returns.
    return std::vector<glm::vec3>(fx.positions().begin(), fx.positions().end());
  };
  const auto a = positionsOf(7);
  // Ten frames of a 60th of a second are 0.167 s, worth 1.67 particles at the default rate, and
  // only the whole one has been emitted.
  EXPECT_EQ(a.size(), 20u + 1u);  // the burst plus the default rate of 10 per second
  EXPECT_EQ(positionsOf(7), a);
  EXPECT_NE(positionsOf(8), a);
}

TEST_F(ParticlesTest, BadSettingsAreLoggedAndMadeSafe) {
  // Has to exist before Make, since the settings are checked, and the complaints logged, when the
  // effect wakes.
  LogCapture log;
  auto& fx = Make([](ParticleEffect& e) {
    e.duration = 0.f;
    e.maxParticles = -5;
    e.startLifetime = -1.f;
    e.shapeAngle = 200.f;
    e.bursts = {{0.f, -3}, {9.f, 2}};
  });
  EXPECT_TRUE(Logged(log, LogLevel::Error, "ParticleEffect on 'fx': duration must be at least 0.05 s, got 0"));
  EXPECT_TRUE(Logged(log, LogLevel::Error, "maxParticles must be in [0, 100000], got -5"));
  EXPECT_TRUE(Logged(log, LogLevel::Error, "startLifetime must be zero or more, got -1"));
  EXPECT_TRUE(Logged(log, LogLevel::Error, "shapeAngle must be in [0, 90] degrees, got 200"));
  EXPECT_TRUE(Logged(log, LogLevel::Error, "a burst count must be zero or more, got -3"));
  EXPECT_TRUE(Logged(log, LogLevel::Warning, "a burst at 9 s lies outside"));
  EXPECT_FLOAT_EQ(fx.duration, ParticleEffect::kMinDuration);
  // Play does not restart an effect that is still emitting, so it is stopped first. The second
  // Play is then a real start, and it stays silent because the settings were corrected in place.
  fx.Stop();
  log.Clear();
  fx.Play();
  EXPECT_TRUE(log.Lines().empty());  // fixed once, logged once
  fx.bursts = {{0.f, 10}};
  Run(0.5f);
  EXPECT_EQ(fx.particleCount(), 0);  // no room for any
}

}  // namespace
}  // namespace shelter
