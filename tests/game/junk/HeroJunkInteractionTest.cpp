/*
 * Checks the work a hero does on a junk once an interaction runs: when damage lands, how much, and
 * what is cleaned up at the end. The fixtures place one junk within reach of the hero in a
 * JunkWorld and give it a single interaction, so the first frame starts the work without further
 * input. Frames last 0.125 s, which floats hold exactly, so hit times and health can be worked out
 * by hand. SimpleHeroJunkInteraction is tested with discrete and continuous damage,
 * HandGatheringInteraction with its particle effect.
 */
#include "engine/animation/AnimationState.h"
#include "engine/core/Prefab.h"
#include "engine/particles/ParticleEffect.h"
#include "game/core/ParticlesProvider.h"
#include "game/hero/CharacterAnimationController.h"
#include "game/junk/HandGatheringInteraction.h"
#include "game/junk/SimpleHeroJunkInteraction.h"
#include "game/junk/JunkTestWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace shelter::game {
namespace {

using testing::JunkWorld;
using testing::TempFolder;
using testing::WorkClip;

constexpr float kAxeDps = 2.f;  // JunkWorld's table

class InteractionWorld : public ::testing::Test {
 protected:
  // A junk within reach with one SimpleHeroJunkInteraction using the axe.
  void StartSimple(float maxHp, float clipLength, bool discrete, float hitPoint = 0.5f) {
    // Kept in a member because the animation controller is later given this same clip when a test
    // moves the playing time.
    clip = WorkClip(clipLength);
    world.Start([&](JunkWorld& w) {
      junk = &w.AddJunk("Heap", {1.f, 0.f, 0.f}, maxHp, [&](GameObject& o, InteractiveJunk& ij) {
        simple = &o.AddComponent<SimpleHeroJunkInteraction>();
        simple->tool = HeroToolTypeId::Axe;
        simple->heroAnimation = clip;
        simple->discreteDamageApplying = discrete;
        // A fraction of the clip's length, not seconds: 0.5 on a two-second clip is reached after
        // one second.
        simple->discreteDamageNomalizedTime = hitPoint;
        ij.heroInteractions.push_back(simple);
      });
    });
  }

  // Health after each of `frames` frames.
  std::vector<float> HealthPerFrame(int frames) {
    // Entry 0 holds the health after the first frame, so 1-based frame n is found at index n - 1.
    std::vector<float> hp;
    for (int i = 0; i < frames; ++i) {
      world.Frame();
      hp.push_back(junk->HP());
    }
    return hp;
  }

  // Declared before world, which takes its path during construction; being destroyed in reverse
  // order, the folder also outlives the world.
  TempFolder folder{"interaction"};
  JunkWorld world{folder.path()};
  std::shared_ptr<const AnimationClip> clip;
  Junk* junk = nullptr;
  SimpleHeroJunkInteraction* simple = nullptr;
};

struct HitCase {
  const char* name;
  float clipLength;
  float playerSpeed;
  int firstHitFrame;   // 1-based
  int framesPerCycle;  // at 0.125 s a frame
  float damagePerHit;  // the axe's dps times one cycle's seconds
};

class DiscreteHitTest : public InteractionWorld, public ::testing::WithParamInterface<HitCase> {};

// Rebuilds the expected health frame by frame and compares every frame, so an early, late or
// doubled hit shows up where it happens. For OneSecondClip the clip stands at 0.5 on frame 5 and
// 0.625 on frame 6, so hits of 2 land on frames 6, 14 and 22.
TEST_P(DiscreteHitTest, OneHitPerCycleJustAfterTheHitPoint) {
  const HitCase& c = GetParam();
  StartSimple(1000.f, c.clipLength, true);
  // Speed shortens the cycle and so the damage per hit. At speed 2 the one-second clip moves 0.25
  // a frame, passes 0.5 on frame 4 and deals 2 times 0.5 s, or 1.
  world.heroPlayer->speed = c.playerSpeed;
  // Long enough for three hits, which checks the spacing between hits as well as the first one.
  const int frames = c.firstHitFrame + 2 * c.framesPerCycle;
  const std::vector<float> hp = HealthPerFrame(frames);

  float expected = 1000.f;
  for (int frame = 1; frame <= frames; ++frame) {
    const int sinceFirst = frame - c.firstHitFrame;
    if (sinceFirst >= 0 && sinceFirst % c.framesPerCycle == 0) expected -= c.damagePerHit;
    EXPECT_FLOAT_EQ(hp[static_cast<std::size_t>(frame - 1)], expected) << "frame " << frame;
  }
}

// The clip starts at 0 on the start frame; the hit point 0.5 itself is met exactly on one
// frame and lands nothing there.
INSTANTIATE_TEST_SUITE_P(Cases, DiscreteHitTest,
                         ::testing::Values(HitCase{"OneSecondClip", 1.f, 1.f, 6, 8, kAxeDps * 1.f},
                                           HitCase{"TwoSecondClip", 2.f, 1.f, 10, 16, kAxeDps * 2.f},
                                           HitCase{"DoubleSpeed", 1.f, 2.f, 4, 4, kAxeDps * 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

// The hit does not need the clip to be seen crossing 0.5: starting at 0.75 is enough, and the full
// cycle's damage of 2 lands at once.
TEST_F(InteractionWorld, ArmedAtStartSoAClipPastTheHitPointHitsOnTheFirstFrame) {
  StartSimple(1000.f, 1.f, true);
  world.hero->GetComponent<CharacterAnimationController>()->SetAnimationTime(0.75f, clip);
  world.Frame();
  EXPECT_FLOAT_EQ(junk->HP(), 1000.f - kAxeDps);
}

// Each frame takes 2 times 0.125, or 0.25, so four frames clear the single point of health and the
// fifth must not push it below zero. Quarters are exact in floats, hence the plain comparison.
// Clearing also switches the junk's object off.
TEST_F(InteractionWorld, ContinuousDamageIsDpsTimesFrameTimeAndClampsAtZero) {
  StartSimple(1.f, 1.f, false);
  const std::vector<float> hp = HealthPerFrame(5);
  EXPECT_EQ(hp, (std::vector<float>{0.75f, 0.5f, 0.25f, 0.f, 0.f}));
  EXPECT_FALSE(junk->gameObject().activeSelf());
}

TEST_F(InteractionWorld, LastHitEndsTheWorkAndTheHeroHoldsNoTool) {
  StartSimple(2.f, 1.f, true);
  int stopped = 0;
  auto* interactive = junk->GetComponent<InteractiveJunk>();
  interactive->InteractionStoped.Add(CallbackKey::Tag(&stopped), [&] { ++stopped; });
  // With a one-second clip the first hit comes on frame 6, so after five frames the hero is still
  // working, axe in hand.
  world.Frames(5);
  ASSERT_EQ(world.hero->ActiveTool(), HeroToolTypeId::Axe);
  world.Frame();  // the first hit deals the axe's 2: all there is

  EXPECT_EQ(junk->HP(), 0.f);
  EXPECT_EQ(stopped, 1);
  EXPECT_FALSE(simple->IsInProcess());
  EXPECT_EQ(world.hero->ActiveTool(), std::nullopt);
  EXPECT_TRUE(world.hero->FreeBehaviour().IsActive());
  // Only one behaviour is left on the stack, so the work behaviour was removed and not merely
  // paused under the free one.
  ASSERT_EQ(world.hero->BehaviourStack().Behaviours().size(), 1u);
  // Extra frames show that the hero, still standing beside the cleared junk, does not take the
  // tool up again.
  world.Frames(2);
  EXPECT_EQ(world.hero->ActiveTool(), std::nullopt);
}

TEST_F(InteractionWorld, ToolLevelChangeCountsFromTheNextFrame) {
  StartSimple(100.f, 1.f, false);
  world.Frame();
  EXPECT_FLOAT_EQ(junk->HP(), 100.f - kAxeDps * 0.125f);
  auto& table = world.Resolve<HeroToolsDataSet>();
  // The new level goes into every tool group before it is selected. The next frame then deals 40
  // times 0.125, or 5, leaving 94.75 after the first frame's 0.25.
  for (auto& group : table.toolGroups) group.levels.push_back(HeroToolInfo{nullptr, 40.f});
  world.profile().ToolsProgression()->SetToolsLevel(1);
  world.Frame();
  EXPECT_FLOAT_EQ(junk->HP(), 100.f - kAxeDps * 0.125f - 40.f * 0.125f);
}

TEST_F(InteractionWorld, DiscreteWorkWithoutAClipIsLoggedAndDealsNothing) {
  LogCapture log;
  StartSimple(10.f, 1.f, true);
  // Removed after the world is built but before its first frame, so the work starts with no clip
  // to play.
  simple->heroAnimation = nullptr;
  // Twenty frames are 2.5 s, enough for two hits had the one-second clip been playing. The work
  // itself stays in progress.
  world.Frames(20);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "SimpleHeroJunkInteraction \"Heap\" has no playing clip; its hits never land"));
  EXPECT_EQ(junk->HP(), 10.f);
  EXPECT_TRUE(simple->IsInProcess());
}

class HandGatheringTest : public ::testing::Test {
 protected:
  // The effect point sits at (0, 2, 0.5) relative to a junk at (1, 0, 0), so the effect is
  // expected at world (1, 2, 0.5). A null effect is allowed and means none is shown.
  void Start(const Prefab* effect) {
    world.Start([&](JunkWorld& w) {
      junk = &w.AddJunk("Grass", {1.f, 0.f, 0.f}, 10.f, [&](GameObject& o, InteractiveJunk& ij) {
        GameObject& point = w.scene->CreateObject("EffectPoint", &o);
        point.transform().SetLocalPosition({0.f, 2.f, 0.5f});
        hand = &o.AddComponent<HandGatheringInteraction>();
        hand->tool = HeroToolTypeId::Hand;
        hand->heroAnimation = WorkClip(1.f);
        hand->CleaningEffect = effect;
        hand->CleaningEffectPoint = &point.transform();
        ij.heroInteractions.push_back(hand);
      });
    });
  }

  TempFolder folder{"hand"};
  JunkWorld world{folder.path()};
  CodePrefab dust{"Dust", [](GameObject& o) { o.AddComponent<ParticleEffect>(); }};
  Junk* junk = nullptr;
  HandGatheringInteraction* hand = nullptr;
};

TEST_F(HandGatheringTest, ContinuousDamageWithTheEffectShownWhileWorking) {
  Start(&dust);
  world.Frames(2);
  EXPECT_FLOAT_EQ(junk->HP(), 10.f - 2 * 1.f * 0.125f);  // the hand deals 1 per second
  EXPECT_EQ(world.hero->ActiveTool(), HeroToolTypeId::Hand);
  ParticleEffect* effect = hand->ActiveCleaningEffect();
  ASSERT_NE(effect, nullptr);
  EXPECT_TRUE(effect->gameObject().activeSelf());
  const glm::vec3 at = effect->transform().position();
  EXPECT_FLOAT_EQ(at.x, 1.f);
  EXPECT_FLOAT_EQ(at.y, 2.f);
  EXPECT_FLOAT_EQ(at.z, 0.5f);

  // Steering breaks the work off, which must release the effect and the tool in the same frame.
  world.Steer(true);
  world.Frame();
  EXPECT_EQ(hand->ActiveCleaningEffect(), nullptr);
  // The old pointer may still be read because the effect is switched off and returned to the pool,
  // not destroyed.
  EXPECT_FALSE(effect->gameObject().activeSelf());
  EXPECT_EQ(world.hero->ActiveTool(), std::nullopt);
  // Handed back: the pool gives out its other idle copy first, then this one.
  auto& pool = world.Resolve<ParticlesProvider>();
  ParticleEffect* first = pool.Pop(dust);
  EXPECT_NE(first, effect);
  EXPECT_EQ(pool.Pop(dust), effect);
}

// The effect is optional: work and damage go on without it.
TEST_F(HandGatheringTest, NoEffectTemplateMeansNoEffect) {
  Start(nullptr);
  world.Frames(2);
  EXPECT_TRUE(hand->IsInProcess());
  EXPECT_EQ(hand->ActiveCleaningEffect(), nullptr);
  EXPECT_LT(junk->HP(), 10.f);
}

}  // namespace
}  // namespace shelter::game
