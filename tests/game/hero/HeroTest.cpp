/*
 * Runs a complete scene built by HeroWorld and checks the hero from outside: container bindings,
 * touch choice, the behaviour stack, walking, tool events, saving, and recovery from a fall. Each
 * test creates a HeroWorld, may hand Start a builder that adds or places objects before the scene
 * comes to life, then advances time with Frames. Restoring a save happens inside Start, while free
 * roaming begins only with the first frame, so the number of frames run before a check is part of
 * what is tested. Tests on saving use two worlds in turn over one folder.
 */
#include "HeroWorld.h"

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace shelter::game {
namespace {

using testing::HeroWorld;
using testing::Touchable;

// An interaction stand-in: while pushed, free roaming pauses.
class Interaction final : public ISingleBehaviour<Hero*> {
 public:
  void OnStart(Hero*) override { active = true; }
  void OnEnd(Hero*) override { active = false; }
  bool active = false;
};

TEST(HeroTest, ContainersBindTheHeroItsPartsAndInputOnlyAsProvider) {
  HeroWorld world;
  world.Start();
  Container& c = *world.context->container();
  EXPECT_EQ(c.TryResolve<Hero>(), world.hero);
  EXPECT_EQ(c.TryResolve<Location>(), world.location);
  EXPECT_EQ(c.TryResolve<IInputProvider>(), world.input);
  // The concrete input class must stay unresolvable, so that users of the container can depend on
  // the interface alone.
  EXPECT_EQ(c.TryResolve<PlayerInput>(), nullptr);
  EXPECT_EQ(c.TryResolve<HeroToolsDataSet>(), world.tools);
  // The hero's parts come from its own sub-container, not the scene's.
  EXPECT_EQ(c.TryResolve<MovementMechanic>(), nullptr);
  EXPECT_EQ(&world.hero->MovementMechanic(), world.movement);
  EXPECT_EQ(&world.hero->CurrentLocation(), world.location);
}

// The hero stands at the origin and all three objects are within the default reach of 2: Near and
// SameDistance are 1 away, Far is 1.5. Near wins the tie because it was added first.
TEST(HeroTest, FreeRoamingTouchesTheNearestObjectEveryFrame) {
  HeroWorld world;
  Touchable* near = nullptr;
  Touchable* far = nullptr;
  Touchable* tieLoser = nullptr;
  world.Start([&](Scene&) {
    far = &world.AddTouchable("Far", {1.5f, 0.f, 0.f});
    near = &world.AddTouchable("Near", {0.f, 0.f, 1.f});
    tieLoser = &world.AddTouchable("SameDistance", {0.f, 0.f, -1.f});
  });
  world.Frames(5);
  EXPECT_TRUE(world.hero->FreeBehaviour().IsActive());
  // Five frames give exactly five touches, so the frame in which the hero starts already touches.
  EXPECT_EQ(near->touches, 5);
  EXPECT_EQ(far->touches + tieLoser->touches, 0);
  EXPECT_EQ(near->untouches, 0);
  EXPECT_EQ(world.hero->FreeBehaviour().CurrentTouchObject(), near);

  // A single frame does both halves of the switch: the old object is untouched and the next choice
  // is touched.
  near->available = false;
  world.Frames(1);
  EXPECT_EQ(near->untouches, 1);
  EXPECT_EQ(tieLoser->touches, 1);  // the nearer of the two left
}

// Counts for the two objects: two frames touch Only twice, and three frames with nothing available
// untouch it three times. Once Later is available, the first frame untouches Only a fourth time
// and touches Later, and the second frame touches only Later.
TEST(HeroTest, TheLastTouchedObjectIsUntouchedEveryFrameUntilAnotherIsPreferred) {
  HeroWorld world;
  Touchable* only = nullptr;
  Touchable* later = nullptr;
  world.Start([&](Scene&) {
    only = &world.AddTouchable("Only", {1.f, 0.f, 0.f});
    later = &world.AddTouchable("Later", {-1.f, 0.f, 0.f});
    later->available = false;
  });
  world.Frames(2);
  only->available = false;  // the hero walked off
  world.Frames(3);
  EXPECT_EQ(only->touches, 2);
  EXPECT_EQ(only->untouches, 3);
  later->available = true;
  world.Frames(2);
  EXPECT_EQ(only->untouches, 4);
  EXPECT_EQ(later->touches, 2);
}

TEST(HeroTest, APushedInteractionPausesFreeRoamingAndItsTouches) {
  HeroWorld world;
  Touchable* t = nullptr;
  world.Start([&](Scene&) { t = &world.AddTouchable("T", {1.f, 0.f, 0.f}); });
  // One frame lets the hero start and put free roaming on the stack, so the interaction lands on
  // top of it.
  world.Frames(1);
  // The stack is given a pointer to this local, which is destroyed before the world, so it has to
  // be removed before the test ends.
  Interaction interaction;
  world.hero->BehaviourStack().Add(&interaction);
  EXPECT_FALSE(world.hero->FreeBehaviour().IsActive());
  world.keys().SetKey(Key::Right, true);
  world.Frames(10);
  EXPECT_EQ(t->touches, 1);
  // Pausing is not the same as leaving: the touched object gets no untouch call while the
  // interaction is on top.
  EXPECT_EQ(t->untouches, 0);
  EXPECT_EQ(world.body->velocity().x, 0.f);  // nobody moves the hero

  world.hero->BehaviourStack().Remove(&interaction);
  EXPECT_TRUE(world.hero->FreeBehaviour().IsActive());
  // The key is still down from before, so one resumed frame is enough to give the hero speed.
  world.Frames(1);
  EXPECT_GT(world.body->velocity().x, 0.f);
}

TEST(HeroTest, ArrowKeysWalkTheHeroAndLettingGoStopsIt) {
  HeroWorld world;
  world.Start();
  world.keys().SetKey(Key::Right, true);
  world.Frames(30);
  EXPECT_NEAR(world.body->velocity().x, world.movement->MoveSpeed(), 1e-4f);
  EXPECT_GT(world.hero->transform().position().x, 1.f);
  world.keys().SetKey(Key::Right, false);
  // Two frames tell stopping from braking. Braking takes off 5/6 per frame and would leave about
  // 3.3 of the full speed of 5, so an exact zero needs the immediate stop.
  world.Frames(2);
  EXPECT_EQ(world.body->velocity().x, 0.f);
}

// Setting the current value again raises nothing. The hero begins with no tool, so the first
// nullopt is silent; Axe raises once, the second Axe not at all, then Spade and nullopt bring the
// count to three.
TEST(HeroTest, ActiveToolRaisesOnlyOnChange) {
  HeroWorld world;
  world.Start();
  int raised = 0;
  world.hero->ActiveToolChanged.Add(CallbackKey::Tag(&raised), [&] { ++raised; });
  world.hero->ActiveTool(std::nullopt);
  EXPECT_EQ(raised, 0);
  world.hero->ActiveTool(HeroToolTypeId::Axe);
  world.hero->ActiveTool(HeroToolTypeId::Axe);
  EXPECT_EQ(raised, 1);
  world.hero->ActiveTool(HeroToolTypeId::Spade);
  world.hero->ActiveTool(std::nullopt);
  EXPECT_EQ(raised, 3);
  EXPECT_EQ(world.hero->ActiveTool(), std::nullopt);
}

TEST(HeroTest, SavesItsPositionAndRestoresItBeforeItsOwnStartUp) {
  // Declared before both worlds, so the save outlives the first and can be read by the second.
  shelter::testing::TempFolder folder;
  {
    HeroWorld world(folder.path());
    world.Start();
    world.hero->transform().SetPosition({3.f, 0.5f, -4.f});
    world.QuitAndTearDown();
  }
  ASSERT_TRUE(folder.Has("save.txt"));
  EXPECT_NE(folder.Read("save.txt").find("Hero+HeroState, Shelter"), std::string::npos);

  HeroWorld again(folder.path());
  again.Start();  // no frame has run: the hero has not started yet
  EXPECT_EQ(again.hero->transform().position(), glm::vec3(3.f, 0.5f, -4.f));
}

TEST(HeroTest, AHeroWithoutASavedRecordKeepsItsPlacement) {
  HeroWorld world;
  // No path is given, so the world has a new folder without a save, and the placement made here
  // must survive Start.
  world.Start([&](Scene& scene) { scene.Find("HeroSaves/Hero")->transform().SetPosition({1.f, 2.f, 3.f}); });
  EXPECT_EQ(world.hero->transform().position(), glm::vec3(1.f, 2.f, 3.f));
}

// Ground ten metres wide, its top at y = 0, with nothing around it; the hero's feet are at
// his origin and gravity pulls him.
void FallingWorld(HeroWorld& world, Scene& scene) {
  // The box is 1 high and centred at -0.5, which puts its top at 0; in x it runs from -5 to 5, the
  // edge the walking test relies on.
  GameObject& ground = scene.CreateObject("Ground");
  ground.transform().SetPosition({0.f, -0.5f, 0.f});
  ground.AddComponent<BoxCollider>().size = {10.f, 1.f, 10.f};
  // Use this only as a Start builder: the hero already exists then, and these settings are in
  // place before the first physics step.
  GameObject& hero = *scene.Find("HeroSaves/Hero");
  hero.GetComponent<SphereCollider>()->center = {0.f, 0.5f, 0.f};
  hero.GetComponent<Rigidbody>()->useGravity = true;
  // A short fall distance keeps the tests quick.
  world.hero->fallDistance = 5.f;
}

TEST(HeroTest, AHeroWhoWalksOffTheEdgeIsPutBackWhereHeLastStood) {
  HeroWorld world;
  LogCapture log;
  world.Start([&](Scene& scene) { FallingWorld(world, scene); });
  world.keys().SetKey(Key::Right, true);
  float lowest = 0.f;
  bool putBack = false;
  // 600 frames are ten seconds, a limit that turns an endless fall into a failure instead of a
  // hang.
  for (int frame = 0; frame < 600 && !putBack; ++frame) {
    const float before = world.hero->transform().position().y;
    world.Frames(1);
    const float after = world.hero->transform().position().y;
    // The height before the frame is the one to record, because the frame that puts him back ends
    // with him on the ground again.
    lowest = std::min(lowest, before);
    // Walking on flat ground never lifts him a metre in one frame, so such a jump can only be the
    // return.
    putBack = after > before + 1.f;
  }
  world.keys().SetKey(Key::Right, false);
  ASSERT_TRUE(putBack) << "the hero kept falling";
  // Heights are seen only between frames, so the deepest point can go unseen; the half metre
  // covers the distance fallen within a frame.
  EXPECT_LT(lowest, world.hero->WorldBottom() + 0.5f);
  const glm::vec3 at = world.hero->transform().position();
  // The ground ends at x = 5, so this range shows that he returns close to the edge and not to
  // where he started.
  EXPECT_GT(at.x, 3.f);
  EXPECT_LE(at.x, 5.f);
  EXPECT_NEAR(at.y, 0.f, 0.1f);
  EXPECT_EQ(world.body->velocity().y, 0.f);  // the fall is over (the held key walks on)
  EXPECT_EQ(at, world.hero->LastGroundPosition());
  bool warned = false;
  // rfind with position 0 matches only at the start of the line, so this is a prefix test.
  for (const auto& line : log.Lines()) warned = warned || line.text.rfind("Hero fell below the world at (", 0) == 0;
  EXPECT_TRUE(warned);
  // Back on the ground he stays there.
  world.Frames(30);
  EXPECT_NEAR(world.hero->transform().position().y, 0.f, 0.1f);
}

TEST(HeroTest, AHeroPlacedBelowTheWorldIsPutBackAtOnce) {
  HeroWorld world;
  world.Start([&](Scene& scene) { FallingWorld(world, scene); });
  // He must have stood on the ground for a few frames, or there would be no last ground position
  // to return to.
  world.Frames(5);
  const glm::vec3 ground = world.hero->LastGroundPosition();
  // The second case has a normal height and a NaN in x only, so looking at y alone would miss it.
  // NaN also makes every ordering comparison false, so a plain "below the bottom" check does not
  // catch it.
  for (const glm::vec3 at : {glm::vec3(1.f, -50.f, 1.f), glm::vec3(NAN, 0.f, 0.f), glm::vec3(0.f, -INFINITY, 0.f)}) {
    world.hero->transform().SetPosition(at);
    world.Frames(1);
    EXPECT_NEAR(world.hero->transform().position().y, ground.y, 0.1f);
    EXPECT_NEAR(world.hero->transform().position().x, ground.x, 0.1f);
  }
}

// With the start at y = 2 and the default fall distance, a saved height of -19 (21 below) is
// refused while -17 (19 below) is accepted, so the limit lies between the two. Values that are not
// finite are refused as well.
TEST(HeroTest, ASavedPositionThatIsNoPlaceInTheWorldGivesTheStartPosition) {
  const glm::vec3 start{1.f, 2.f, 3.f};
  for (const glm::vec3 saved : {glm::vec3(NAN, 0.f, 0.f), glm::vec3(0.f, INFINITY, 0.f), glm::vec3(4.f, -6.3e9f, 5.f),
                                glm::vec3(0.f, start.y - 21.f, 0.f)}) {
    shelter::testing::TempFolder folder;
    {
      HeroWorld world(folder.path());
      world.Start();
      // No frame runs between placing and saving, so the recovery from falls cannot replace the
      // bad position before it is written.
      world.hero->transform().SetPosition(saved);
      world.QuitAndTearDown();
    }
    // Started after the first world is gone, so it captures only what loading reports.
    LogCapture log;
    HeroWorld again(folder.path());
    again.Start([&](Scene& scene) { scene.Find("HeroSaves/Hero")->transform().SetPosition(start); });
    EXPECT_EQ(again.hero->transform().position(), start);
    bool logged = false;
    for (const auto& line : log.Lines())
      logged = logged || (line.level == LogLevel::Error && line.text.rfind("Saved hero position (", 0) == 0 &&
                          line.text.find("the hero starts at his start position") != std::string::npos);
    EXPECT_TRUE(logged);
  }
  // Within the fall distance a saved position is taken as it is.
  shelter::testing::TempFolder folder;
  {
    HeroWorld world(folder.path());
    world.Start();
    // This gives y = -17, inside the limit, and the restored value must match exactly.
    world.hero->transform().SetPosition({0.f, start.y - 19.f, 0.f});
    world.QuitAndTearDown();
  }
  HeroWorld again(folder.path());
  again.Start([&](Scene& scene) { scene.Find("HeroSaves/Hero")->transform().SetPosition(start); });
  EXPECT_EQ(again.hero->transform().position(), glm::vec3(0.f, start.y - 19.f, 0.f));
}

}  // namespace
}  // namespace shelter::game
