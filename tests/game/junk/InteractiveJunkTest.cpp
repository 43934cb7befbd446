/*
 * Checks how an InteractiveJunk is reached, waits for the hero to stand still, picks one of its
 * interactions and lets go of it again. A hero in reach who is moving only puts the junk into a
 * waiting, outlined state; the first still frame picks the interaction with the highest damage per
 * second and starts it, and steering breaks it off. The fixture builds one such junk in a
 * JunkWorld and keeps pointers to its parts, and tests steer the hero and step frames to move
 * between these states. The last test does without that world, to see what a junk with nothing
 * around it does.
 */
#include "engine/core/Log.h"
#include "engine/render/Outline.h"
#include "game/junk/InteractiveJunk.h"
#include "game/junk/InteractiveJunkOutline.h"
#include "game/junk/SimpleHeroJunkInteraction.h"
#include "game/junk/JunkTestWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace shelter::game {
namespace {

using testing::JunkWorld;
using testing::TempFolder;
using testing::WorkClip;

// Puts the interaction on a child object of its own, so one junk can hold several, even for the
// same tool. The order of calls is the order in heroInteractions, which decides ties.
SimpleHeroJunkInteraction& AddInteraction(GameObject& junk, InteractiveJunk& interactive, HeroToolTypeId tool) {
  GameObject& child = junk.scene().CreateObject(std::string("Work") + std::to_string(static_cast<int>(tool)), &junk);
  auto& interaction = child.AddComponent<SimpleHeroJunkInteraction>();
  interaction.tool = tool;
  interaction.heroAnimation = WorkClip(1.f);
  interactive.heroInteractions.push_back(&interaction);
  return interaction;
}

class InteractiveJunkTest : public ::testing::Test {
 protected:
  // One junk at `x` on the x axis with interactions for `tools`, in that order.
  void StartWith(float x, std::vector<HeroToolTypeId> tools, float interactDistance = 2.f) {
    world.Start([&](JunkWorld& w) {
      junk = &w.AddJunk("Heap", {x, 0.f, 0.f}, 10.f, [&](GameObject& o, InteractiveJunk& ij) {
        ij.interactDistance = interactDistance;
        // Filled in step with heroInteractions, so an index here and an index in the junk's own
        // list mean the same interaction.
        for (HeroToolTypeId tool : tools) interactions.push_back(&AddInteraction(o, ij, tool));
        GameObject& model = w.scene->CreateObject("Model", &o);
        outline = &model.AddComponent<Outline>();
        // Starts switched off, so an enabled outline in a test must come from the
        // InteractiveJunkOutline watching the junk.
        outline->SetEnabled(false);
        auto& watcher = o.AddComponent<InteractiveJunkOutline>();
        watcher.interactiveJunk = &ij;
        watcher.outlinable = outline;
        interactive = &ij;
      });
    });
  }

  // Must stay above world, whose constructor needs the folder's path.
  TempFolder folder{"interactive-junk"};
  JunkWorld world{folder.path()};
  Junk* junk = nullptr;
  InteractiveJunk* interactive = nullptr;
  Outline* outline = nullptr;
  std::vector<SimpleHeroJunkInteraction*> interactions;
};

struct ReachCase {
  const char* name;
  float junkX;
  bool available;
};

class JunkReachTest : public InteractiveJunkTest, public ::testing::WithParamInterface<ReachCase> {};

// The distance itself is already out of reach: with an interactDistance of 2, a junk at x = 1.5 is
// available and one at x = 2 is not. The junk's own answer, the Location's choice and the actual
// start of work must all agree.
TEST_P(JunkReachTest, ReachIsStrictlyCloserThanTheInteractDistance) {
  StartWith(GetParam().junkX, {HeroToolTypeId::Axe});
  world.Frame();
  EXPECT_EQ(interactive->IsAvailable(*world.hero), GetParam().available);
  EXPECT_EQ(world.Resolve<Location>().GetPreferTouchInteractiveObject(*world.hero) == interactive,
            GetParam().available);
  EXPECT_EQ(interactive->CurrentInteraction() != nullptr, GetParam().available);
}

INSTANTIATE_TEST_SUITE_P(Cases, JunkReachTest,
                         ::testing::Values(ReachCase{"Inside", 1.5f, true}, ReachCase{"ExactlyAtReach", 2.f, false},
                                           ReachCase{"Beyond", 2.5f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InteractiveJunkTest, ClearedJunkIsNotAvailable) {
  StartWith(1.f, {HeroToolTypeId::Axe});
  world.Steer(true);  // keeps the interaction from starting
  world.Frame();
  // More than the junk's 10 health, so it is cleared while the hero still stands within reach.
  junk->Damage(100.f);
  EXPECT_FALSE(interactive->IsAvailable(*world.hero));
}

// Waiting and working exclude each other. Three moving frames set the waiting flag and the outline
// but deal no damage; the still frame then clears both, starts the work once and takes the hero
// out of free behaviour.
TEST_F(InteractiveJunkTest, MovingHeroOnlyOutlinesThenTheFirstStillFrameStarts) {
  StartWith(1.f, {HeroToolTypeId::Axe});
  world.Steer(true);
  world.Frames(3);
  EXPECT_TRUE(interactive->WaitHeroStop());
  EXPECT_TRUE(outline->enabled());
  EXPECT_EQ(interactive->CurrentInteraction(), nullptr);
  EXPECT_EQ(junk->HP(), 10.f);

  int started = 0;
  interactive->InteractionStarted.Add(CallbackKey::Tag(&started), [&] { ++started; });
  world.Steer(false);
  world.Frame();
  EXPECT_EQ(started, 1);
  EXPECT_EQ(interactive->CurrentInteraction(), interactions[0]);
  EXPECT_FALSE(interactive->WaitHeroStop());
  EXPECT_FALSE(outline->enabled());
  EXPECT_FALSE(world.hero->FreeBehaviour().IsActive());
  EXPECT_EQ(world.hero->ActiveTool(), HeroToolTypeId::Axe);
}

// OnUnTouch ends only the waiting. Once work is running it changes nothing, so losing touch must
// not be used to stop an interaction; that is what steering or BreakCurrentInteraction is for.
TEST_F(InteractiveJunkTest, UnTouchStopsWaitingWithoutTouchingARunningInteraction) {
  StartWith(1.f, {HeroToolTypeId::Axe});
  world.Steer(true);
  world.Frame();
  ASSERT_TRUE(interactive->WaitHeroStop());
  interactive->OnUnTouch();
  EXPECT_FALSE(interactive->WaitHeroStop());

  world.Steer(false);
  world.Frame();
  ASSERT_NE(interactive->CurrentInteraction(), nullptr);
  interactive->OnUnTouch();
  EXPECT_NE(interactive->CurrentInteraction(), nullptr);
}

struct ChoiceCase {
  const char* name;
  std::vector<HeroToolTypeId> tools;
  int toolsLevel;
  int expectedIndex;  // -1: none starts
};

class InteractionChoiceTest : public InteractiveJunkTest, public ::testing::WithParamInterface<ChoiceCase> {};

// In TieGoesToFirst the values are 2, 3 and 3, so index 1 wins over the equal index 2; a
// comparison that let equals replace the leader would pick the last instead.
TEST_P(InteractionChoiceTest, HighestDpsAmongHeldToolsWinsAndTheFirstWinsTies) {
  const ChoiceCase& c = GetParam();
  StartWith(1.f, c.tools);
  // Set before the first frame, because that is when the choice is made. Level -1 leaves the hero
  // without tools, so no interaction qualifies.
  world.profile().ToolsProgression()->SetToolsLevel(c.toolsLevel);
  world.Frame();
  if (c.expectedIndex < 0) {
    EXPECT_EQ(interactive->CurrentInteraction(), nullptr);
    EXPECT_TRUE(world.hero->FreeBehaviour().IsActive());
    // Leaves before the index is used: -1 cast to an unsigned size would read far outside the
    // vector.
    return;
  }
  EXPECT_EQ(interactive->CurrentInteraction(), interactions[static_cast<std::size_t>(c.expectedIndex)]);
  // Exactly the chosen interaction may be running; the others must not have been started and left
  // behind.
  for (std::size_t i = 0; i < interactions.size(); ++i)
    EXPECT_EQ(interactions[i]->IsInProcess(), static_cast<int>(i) == c.expectedIndex) << i;
}

// Axe deals 2, Scythe and Spade 3, Saw 6 (JunkWorld's table).
INSTANTIATE_TEST_SUITE_P(
    Cases, InteractionChoiceTest,
    ::testing::Values(
        ChoiceCase{"HighestWins", {HeroToolTypeId::Axe, HeroToolTypeId::Saw, HeroToolTypeId::Scythe}, 0, 1},
        ChoiceCase{"TieGoesToFirst", {HeroToolTypeId::Axe, HeroToolTypeId::Spade, HeroToolTypeId::Scythe}, 0, 1},
        ChoiceCase{"TieOtherOrder", {HeroToolTypeId::Scythe, HeroToolTypeId::Spade}, 0, 0},
        ChoiceCase{"SingleEntry", {HeroToolTypeId::Axe}, 0, 0},
        ChoiceCase{"NoToolHeld", {HeroToolTypeId::Axe, HeroToolTypeId::Saw}, -1, -1},
        ChoiceCase{"NoInteractions", {}, 0, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// The touch object is chosen before anyone asks whether it can be worked on. The bare junk at 1 is
// nearer than the workable one at 1.5, so it holds the hero's touch and neither gets worked on.
TEST_F(InteractiveJunkTest, JunkWithoutUsableInteractionStillShadowsOthers) {
  world.Start([&](JunkWorld& w) {
    junk = &w.AddJunk("Bare", {1.f, 0.f, 0.f});
    w.AddJunk("Workable", {1.5f, 0.f, 0.f}, 10.f, [&](GameObject& o, InteractiveJunk& ij) {
      interactions.push_back(&AddInteraction(o, ij, HeroToolTypeId::Axe));
    });
  });
  world.Frames(2);
  EXPECT_EQ(world.hero->FreeBehaviour().CurrentTouchObject(), junk->GetComponent<InteractiveJunk>());
  EXPECT_FALSE(interactions[0]->IsInProcess());
  EXPECT_TRUE(world.hero->FreeBehaviour().IsActive());
}

TEST_F(InteractiveJunkTest, SteeringBreaksTheInteractionAndTheJunkKeepsItsDamage) {
  StartWith(1.f, {HeroToolTypeId::Axe});
  // Continuous damage makes health drop on every working frame, so a single frame too many or too
  // few would be visible. It is set before the first frame starts the work.
  interactions[0]->discreteDamageApplying = false;
  int stopped = 0;
  world.Frame();
  interactive->InteractionStoped.Add(CallbackKey::Tag(&stopped), [&] { ++stopped; });
  // With the starting frame this makes four working frames of 2 times 0.125, taking the health
  // from 10 to 9.
  world.Frames(3);
  const float reduced = junk->HP();
  ASSERT_LT(reduced, 10.f);

  world.Steer(true);
  world.Frame();
  EXPECT_EQ(stopped, 1);
  EXPECT_EQ(interactive->CurrentInteraction(), nullptr);
  EXPECT_FALSE(interactions[0]->IsInProcess());
  EXPECT_EQ(world.hero->ActiveTool(), std::nullopt);
  EXPECT_EQ(junk->HP(), reduced);  // the steering frame deals nothing

  // While steering goes on, the junk returns to waiting and its health neither falls further nor
  // recovers.
  world.Frames(4);
  EXPECT_TRUE(world.hero->FreeBehaviour().IsActive());
  EXPECT_TRUE(interactive->WaitHeroStop());
  EXPECT_EQ(junk->HP(), reduced);

  // Standing still again restarts the same interaction on the reduced health.
  world.Steer(false);
  world.Frame();
  EXPECT_EQ(interactive->CurrentInteraction(), interactions[0]);
  // The restart deals damage in its very first frame, continuing from the reduced health and not
  // from a full 10.
  EXPECT_LT(junk->HP(), reduced);
}

// The junk lies at 5, well out of reach, and no frame has run: listing tools needs neither. Tools
// already in the caller's vector are kept and count as seen, so Axe is not added again and the
// second Spade is dropped.
TEST_F(InteractiveJunkTest, PossibleToolsKeepListOrderWithoutRepeats) {
  StartWith(5.f, {HeroToolTypeId::Spade, HeroToolTypeId::Axe, HeroToolTypeId::Spade, HeroToolTypeId::Hand});
  std::vector<HeroToolTypeId> tools{HeroToolTypeId::Axe};
  interactive->GetPossibleTools(tools);
  EXPECT_EQ(tools, (std::vector<HeroToolTypeId>{HeroToolTypeId::Axe, HeroToolTypeId::Spade, HeroToolTypeId::Hand}));
}

TEST(InteractiveJunkAloneTest, MissingJunkAndLocationAreLoggedNotFatal) {
  Application app;
  Scene scene(app);
  // Capturing begins before the component exists, so messages logged at any point of its start are
  // caught.
  LogCapture log;
  auto& interactive = scene.CreateObject("Loose").AddComponent<InteractiveJunk>();
  scene.Frame(0.1f);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "InteractiveJunk \"Loose\" has no Junk on its object; the hero never works on it"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "InteractiveJunk \"Loose\" has no Location to register with"));
  // Switching off and breaking with no Location and nothing in progress must pass quietly and
  // leave no current interaction.
  interactive.gameObject().SetActive(false);
  interactive.BreakCurrentInteraction();
  EXPECT_EQ(interactive.CurrentInteraction(), nullptr);
}

}  // namespace
}  // namespace shelter::game
