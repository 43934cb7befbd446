/*
 * Tests how a level turns cleared junk and built places into progress, and how completion reaches
 * its listeners, the analytics sink, a bridge and the progress bar; a last test covers switching
 * content by camera view. LevelWorld holds a suspended scene in which a test creates items, hands
 * them to the level with List, then calls Begin to wake everything. After that, Damage and Build
 * update the level at once, while fades and slider movement need frames from Run.
 */
#include "engine/camera/Camera.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/RecordingAnalyticsSink.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIGroup.h"
#include "game/buildings/Building.h"
#include "game/buildings/SingleBuildingPlace.h"
#include "game/junk/Junk.h"
#include "game/levels/BridgeBuildingPlace.h"
#include "game/levels/GameLevel.h"
#include "game/levels/GameLevelEnabler.h"
#include "engine/ui/Label.h"
#include "game/levels/LevelProgressbar.h"
#include "game/levels/LevelProgressbarSetter.h"
#include "game/utilities/IgnoreGlobalSearch.h"

#include <gtest/gtest.h>

#include <glm/trigonometric.hpp>

#include <cmath>

#include <string>
#include <vector>

namespace shelter::game {
namespace {

// A level of junk and building places under "Level", built in code.
class LevelWorld {
 public:
  LevelWorld() {
    // Held until Begin, so components can be wired up before their start logic reads the fields.
    scene.SuspendLifecycle();
    levelObject = &scene.CreateObject("Level");
    level = &levelObject->AddComponent<GameLevel>();
    level->LevelIndex = 1;
    level->OnProgressChanged.Add(CallbackKey::Tag(this, 1), [this] { ++progressChanges; });
    level->OnComplete.Add(CallbackKey::Tag(this, 2), [this] { ++completions; });
  }

  // Creates the junk under the level but doesn't register it: it counts towards progress once List
  // or FillByDistance has put it in the level's list. The name doubles as guid, so names should
  // differ within one world.
  Junk& AddJunk(const std::string& name, glm::vec3 position = {0, 0, 0}, float hp = 10.f, int reward = 5) {
    GameObject& o = scene.CreateObject(name, levelObject);
    o.transform().SetPosition(position);
    auto& junk = o.AddComponent<Junk>();
    junk.maxHp = hp;
    junk.junkResourceAmount = reward;
    junk.guid = name;
    return junk;
  }
  // The place sits on the outer object and its building on a child; as with junk, the place still
  // has to be listed.
  SingleBuildingPlace& AddPlace(const std::string& name, glm::vec3 position = {0, 0, 0}, int price = 10) {
    GameObject& o = scene.CreateObject(name, levelObject);
    o.transform().SetPosition(position);
    auto& place = o.AddComponent<SingleBuildingPlace>();
    auto& building = scene.CreateObject("Building", &o).AddComponent<Building>();
    building.guid = name;
    building.price = price;
    place.building = &building;
    return place;
  }
  // Replaces both lists. Call it before Begin, since a level with empty lists completes at its
  // first update.
  void List(std::vector<Junk*> junks, std::vector<SingleBuildingPlace*> places) {
    level->junks = std::move(junks);
    level->buildings = std::move(places);
  }
  void Begin() {
    scene.ResumeLifecycle();
    scene.Frame(0.02f);
  }
  void Run(float seconds, float dt = 0.02f) {
    // Adding 0.5 rounds to the nearest whole frame: if 0.5 / 0.02 came out slightly under 25, the
    // cast alone would drop a frame.
    const int frames = static_cast<int>(seconds / dt + 0.5f);
    for (int i = 0; i < frames; ++i) scene.Frame(dt);
  }

  Application app;
  Scene scene{app};
  GameObject* levelObject = nullptr;
  GameLevel* level = nullptr;
  int progressChanges = 0;
  int completions = 0;
};

TEST(GameLevelTest, ProgressCountsClearedJunkAndBuiltPlacesAndCompletesOnTheLastOne) {
  RecordingAnalyticsSink sink;
  ScopedAnalyticsSink installed(sink);
  LevelWorld w;
  Junk& a = w.AddJunk("A");
  Junk& b = w.AddJunk("B");
  Junk& c = w.AddJunk("C");
  SingleBuildingPlace& place = w.AddPlace("Kennel");
  w.List({&a, &b, &c}, {&place});
  w.Begin();
  EXPECT_EQ(w.level->Progress(), 0.f);
  EXPECT_EQ(w.progressChanges, 1);  // the update on start

  w.Run(1.5f);  // past the first second: a completion now is the player's
  // 4 of 10 hp still raises the change callback, so a listener can't take a call as proof that
  // progress moved.
  a.Damage(4.f);  // damaged, not cleared: an update that changes nothing
  EXPECT_EQ(w.level->Progress(), 0.f);
  EXPECT_EQ(w.progressChanges, 2);
  a.Damage(100.f);
  b.Damage(100.f);
  // Two of four items are done. Junk and places weigh the same, whatever their hp or price, so the
  // kennel adds another quarter.
  EXPECT_FLOAT_EQ(w.level->Progress(), 0.5f);
  place.building->Build();
  EXPECT_FLOAT_EQ(w.level->Progress(), 0.75f);
  EXPECT_FALSE(w.level->IsComplete());
  EXPECT_EQ(w.completions, 0);
  EXPECT_TRUE(sink.events().empty());

  c.Damage(100.f);
  EXPECT_EQ(w.level->Progress(), 1.f);
  EXPECT_TRUE(w.level->IsComplete());
  EXPECT_EQ(w.completions, 1);
  ASSERT_EQ(sink.events().size(), 1u);
  EXPECT_EQ(sink.events()[0].name, "Level 1");
  EXPECT_EQ(sink.events()[0].status, ProgressionStatus::Complete);

  c.Damage(1.f);  // every update that finds the level complete raises and reports again
  EXPECT_EQ(w.completions, 2);
  EXPECT_EQ(sink.events().size(), 2u);
}

TEST(GameLevelTest, ALevelRestoredCompleteRaisesOnCompleteButSendsNoReport) {
  RecordingAnalyticsSink sink;
  ScopedAnalyticsSink installed(sink);
  LevelWorld w;
  Junk& a = w.AddJunk("A");
  SingleBuildingPlace& place = w.AddPlace("Kennel");
  w.List({&a}, {&place});
  // As the save restores them, before the first frame.
  a.Damage(100.f);
  place.building->Build();
  w.Begin();
  EXPECT_TRUE(w.level->IsComplete());
  EXPECT_EQ(w.level->Progress(), 1.f);
  // At least one rather than exactly one, because more than one update may find the level complete
  // during setup and start.
  EXPECT_GE(w.completions, 1);
  EXPECT_TRUE(sink.events().empty());
}

TEST(GameLevelTest, AnEmptyLevelIsCompleteAtItsFirstUpdate) {
  LevelWorld w;
  w.Begin();
  EXPECT_TRUE(w.level->IsComplete());
  // With no items there is no share to compute; the result is pinned to 1.
  EXPECT_EQ(w.level->Progress(), 1.f);
  EXPECT_EQ(w.completions, 1);
}

TEST(GameLevelTest, FinishClearsEveryJunkAndBuildsEveryPlace) {
  LevelWorld w;
  // Close to the largest float, about 3.4e38. Taking a small fixed amount such as 100 from it
  // would be lost in rounding, so Finish has to scale its damage to the junk.
  Junk& tough = w.AddJunk("Tough", {}, 3.0e38f);
  Junk& plain = w.AddJunk("Plain");
  SingleBuildingPlace& place = w.AddPlace("Kennel");
  w.List({&tough, &plain}, {&place});
  w.Begin();
  w.level->Finish();
  EXPECT_TRUE(tough.IsCleared());
  EXPECT_TRUE(plain.IsCleared());
  EXPECT_TRUE(place.building->IsBuilt());
  EXPECT_TRUE(w.level->IsComplete());
  EXPECT_GE(w.completions, 1);
}

TEST(GameLevelTest, FillByDistanceGathersWhatLiesInsideTheBoundsAndSumsIt) {
  LevelWorld w;
  auto& bounds = w.levelObject->AddComponent<BoxCollider>();
  // Centred on the level at the origin, the box reaches 5 units either way in x and z. "In 2" at
  // (-4, 0, 4) is inside, while "Out" at x = 6 and "Far" at z = 20 are not.
  bounds.size = {10, 4, 10};
  bounds.isTrigger = true;
  w.level->levelBounds = &bounds;
  w.AddJunk("In 1", {1, 0, 1}, 8.f, 3);
  w.AddJunk("In 2", {-4, 0, 4}, 12.f, 7);
  w.AddJunk("Out", {6, 0, 0});
  // Lies at the very centre of the bounds, so the marker component alone keeps it out of the list.
  w.AddJunk("Marked", {0, 0, 0}).gameObject().AddComponent<IgnoreGlobalSearch>();
  w.AddPlace("Kennel", {2, 0, -2}, 40);
  w.AddPlace("Far", {0, 0, 20}, 99);
  // Also inside the bounds; DefaultStay is what excludes it, and its price of 99 would show in the
  // total.
  w.AddPlace("Standing", {1, 0, 0}, 99).DefaultStay = true;
  w.Begin();

  w.level->FillByDistance();
  // Stops the test on a wrong size, since the indexing below would otherwise read past the end.
  ASSERT_EQ(w.level->junks.size(), 2u);
  EXPECT_EQ(w.level->junks[0]->gameObject().name(), "In 1");
  EXPECT_EQ(w.level->junks[1]->gameObject().name(), "In 2");
  ASSERT_EQ(w.level->buildings.size(), 1u);
  EXPECT_EQ(w.level->buildings[0]->gameObject().name(), "Kennel");
  EXPECT_EQ(w.level->JunkCount, 2);
  EXPECT_EQ(w.level->BuildingsCount, 1);
  // The sums are 8 + 12 hp, 3 + 7 reward and the kennel's 40. Taking in "Out" by mistake would add
  // its default 10 hp and 5 reward.
  EXPECT_EQ(w.level->totalHealth, 20.f);
  EXPECT_EQ(w.level->totalReward, 10.f);
  EXPECT_EQ(w.level->totalBuildingPrice, 40.f);
}

TEST(GameLevelTest, TheBridgeOpensWhenTheLevelCompletesAndStartsOpenWhenItWasComplete) {
  for (const bool restoredComplete : {false, true}) {
    // A new world for each pass, so the first pass's completed level can't affect the second.
    LevelWorld w;
    Junk& a = w.AddJunk("A");
    w.List({&a}, {});
    GameObject& bridgeObject = w.scene.CreateObject("Bridge", w.levelObject);
    GameObject& open = w.scene.CreateObject("Open", &bridgeObject);
    GameObject& locked = w.scene.CreateObject("Locked", &bridgeObject);
    auto& bridge = bridgeObject.AddComponent<BridgeBuildingPlace>();
    bridge.bridgeBuildingPoint = &open;
    bridge.bridgeLockedBuildingPoint = &locked;
    if (restoredComplete) a.Damage(100.f);
    w.Begin();
    // Nothing above hands the level to the bridge; it has to find it through its parent object.
    EXPECT_EQ(bridge.ParentLevel(), w.level);
    EXPECT_EQ(open.activeSelf(), restoredComplete);
    EXPECT_EQ(locked.activeSelf(), !restoredComplete);
    if (restoredComplete) continue;
    // The bridge switches within this call, with no frame stepped before the checks.
    a.Damage(100.f);
    EXPECT_TRUE(open.activeSelf());
    EXPECT_FALSE(locked.activeSelf());
  }
}

class ProgressbarTest : public ::testing::Test {
 protected:
  ProgressbarTest() {
    GameObject& barObject = w.scene.CreateObject("Bar");
    group = &barObject.AddComponent<UIGroup>();
    slider = &w.scene.CreateObject("Slider", &barObject).AddComponent<Slider>();
    GameObject& fill = w.scene.CreateObject("Fill", &barObject);
    marker = &fill.AddComponent<RectTransform>();
    // The x anchor carries the progress and starts at 0; y stays 1, which a test checks after the
    // marker has moved.
    marker->anchorMax = {0.f, 1.f};
    auto& image = fill.AddComponent<Image>();
    bar = &barObject.AddComponent<LevelProgressbar>();
    bar->progressbarGroup = group;
    bar->progressSlider = slider;
    bar->fillEffect = &image;
    bar->fillSpeed = 0.5f;
    // With four junks, each one cleared is worth 0.25 of progress.
    for (int i = 0; i < 4; ++i) junk.push_back(&w.AddJunk("J" + std::to_string(i)));
    // Passed by value, so the fixture keeps its own list for the tests to damage.
    w.List(junk, {});
  }

  LevelWorld w;
  UIGroup* group = nullptr;
  Slider* slider = nullptr;
  RectTransform* marker = nullptr;
  LevelProgressbar* bar = nullptr;
  std::vector<Junk*> junk;
};

TEST_F(ProgressbarTest, ANewLevelResetsTheSliderWhichFillsAtItsSpeedWhileTheMarkerJumps) {
  w.Begin();
  EXPECT_EQ(group->alpha, 0.f);
  // Cleared before the bar has a level, so SetLevel itself must read the progress of 0.5 and can't
  // wait for a change.
  junk[0]->Damage(100.f);
  junk[1]->Damage(100.f);
  slider->SetValueWithoutNotify(0.9f);  // what the last level left
  bar->SetLevel(w.level);
  EXPECT_EQ(slider->value, 0.f);
  EXPECT_FLOAT_EQ(marker->anchorMax.x, 0.5f);
  EXPECT_EQ(marker->anchorMax.y, 1.f);

  w.Run(0.5f);
  // 25 frames of 0.02 s at 0.5 per second give 0.25; the tolerance is just over one frame's step
  // of 0.01.
  EXPECT_NEAR(slider->value, 0.25f, 0.011f);  // 0.5 per second
  EXPECT_NEAR(group->alpha, 0.5f, 0.011f);
  // 1.5 s in total would carry the slider to 0.75 if it didn't stop at the level's progress.
  w.Run(1.f);
  EXPECT_FLOAT_EQ(slider->value, 0.5f);  // stops at the progress
  EXPECT_EQ(group->alpha, 1.f);

  junk[2]->Damage(100.f);
  // One frame moves the slider by about 0.01, to 0.51, while the marker is already at 0.75.
  w.Run(0.02f);
  EXPECT_FLOAT_EQ(marker->anchorMax.x, 0.75f);
  EXPECT_LT(slider->value, 0.75f);
}

TEST_F(ProgressbarTest, ACompleteLevelsBarFadesOutInOneSecond) {
  w.Begin();
  bar->SetLevel(w.level);
  // Longer than the one-second fade-in, so the fade-out is measured from full alpha.
  w.Run(1.2f);
  ASSERT_EQ(group->alpha, 1.f);
  for (Junk* j : junk) j->Damage(100.f);
  w.Run(0.5f);
  EXPECT_NEAR(group->alpha, 0.5f, 0.011f);
  // Brings the fade to 1.02 s, one frame more than needed, so rounding can't leave a trace of
  // alpha.
  w.Run(0.52f);
  EXPECT_EQ(group->alpha, 0.f);
}

TEST_F(ProgressbarTest, ItsLabelNamesTheLevelShown) {
  auto& label = w.scene.CreateObject("Label").AddComponent<Label>();
  label.text = "级别 1";
  bar->levelLabel = &label;
  w.Begin();
  // Changed after the start but before SetLevel, so the label must take the number at the moment
  // the level is set.
  w.level->LevelIndex = 3;
  bar->SetLevel(w.level);
  EXPECT_EQ(label.text, "级别 3");
  bar->SetLevel(nullptr);  // no level: the label keeps the last one
  EXPECT_EQ(label.text, "级别 3");
}

TEST_F(ProgressbarTest, TheSetterShowsTheLevelWhoseColliderItMeets) {
  auto& levelCollider = w.levelObject->AddComponent<BoxCollider>();
  GameObject& other = w.scene.CreateObject("Other");
  auto& otherCollider = other.AddComponent<BoxCollider>();
  auto& setter = w.scene.CreateObject("Hero sensor").AddComponent<LevelProgressbarSetter>();
  setter.target = bar;
  w.Begin();
  // The handlers are called directly, so no physics overlap is needed. This collider's object has
  // no level, and the bar must stay without one.
  setter.OnTriggerEnter(otherCollider);
  EXPECT_EQ(bar->Level(), nullptr);
  setter.OnTriggerEnter(levelCollider);
  EXPECT_EQ(bar->Level(), w.level);
  setter.OnTriggerExit(levelCollider);  // leaving changes nothing
  EXPECT_EQ(bar->Level(), w.level);
}

TEST(GameLevelEnablerTest, ABoxTouchingTheViewKeepsItsRootOnAndOneOutOfViewIsOff) {
  Application app;
  Scene scene(app);
  scene.SuspendLifecycle();
  GameObject& camObject = scene.CreateObject("Camera");
  auto& camera = camObject.AddComponent<Camera>();
  camera.isMain = true;
  camera.farClipPlane = 100.f;
  // Looking down +z from the origin.
  GameObject& content = scene.CreateObject("Content");
  GameObject& enablerObject = scene.CreateObject("Enabler");
  auto& enabler = enablerObject.AddComponent<GameLevelEnabler>();
  enabler.root = &content;
  enabler.size = {2, 2, 2};
  scene.ResumeLifecycle();

  struct Case {
    glm::vec3 position;
    bool visible;
  };
  const float nearFace = camera.farClipPlane;
  // The box reaches 1 unit in front of its centre. With the far plane at 100, a centre at 100.9
  // has its near face at 99.9, inside; at 101.5 the face is at 100.5, outside.
  const std::vector<Case> cases = {
      {{0, 0, 10}, true},                 // in front
      {{0, 0, -10}, false},               // behind
      {{0, 0, nearFace + 0.9f}, true},    // its near face just inside the far plane
      {{0, 0, nearFace + 1.5f}, false},   // wholly beyond it
  };
  // Expected results alternate between visible and hidden, so the root must switch in both
  // directions, each time within a single frame.
  for (const Case& c : cases) {
    enablerObject.transform().SetPosition(c.position);
    scene.Frame(0.02f);
    EXPECT_EQ(content.activeSelf(), c.visible) << c.position.z;
    EXPECT_EQ(GameLevelEnabler::BoxInView(camera, c.position, enabler.size), c.visible);
  }
  // Beside the view: the box's edge just reaches into the left side of the frustum.
  const float halfWidth = 10.f * std::tan(glm::radians(camera.fieldOfView) * 0.5f) * (16.f / 9.f);
  // halfWidth is half the view's width at depth 10, and the box is 1 unit wide on either side of
  // its centre, so its inner edge lies 0.01 inside the view.
  EXPECT_TRUE(GameLevelEnabler::BoxInView(camera, {halfWidth + 0.99f, 0, 10}, enabler.size));
  // The margin is wide because the view widens with depth: at the box's far face, z = 11, it is a
  // tenth wider. For a 60 degree field of view that adds about 1 unit, still short of the inner
  // edge, 2 units out.
  EXPECT_FALSE(GameLevelEnabler::BoxInView(camera, {halfWidth + 3.f, 0, 10}, enabler.size));
}

}  // namespace
}  // namespace shelter::game
