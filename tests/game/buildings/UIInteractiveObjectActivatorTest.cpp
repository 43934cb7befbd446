#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/ui/UIGroup.h"
#include "game/buildings/InteractiveObjectPlaceholder.h"
#include "game/hud/NiceUIWorldControlPanel.h"
#include "game/buildings/SimplePossibleActionIndicator.h"
#include "game/buildings/SimpleUiControl.h"
#include "game/buildings/UIInteractiveObjectActivator.h"
#include "game/utilities/CanvasUtilities.h"
#include "game/junk/JunkTestWorld.h"
#include "game/buildings/WorldControlTestParts.h"

#include <gtest/gtest.h>

#include <vector>

namespace shelter::game {
namespace {

using testing::AddControlsContainer;
using testing::JunkWorld;
using testing::RecordingPreview;
using testing::StandInOwner;
using testing::TempFolder;
using testing::VisibilityCall;

class ActivatorTest : public ::testing::Test {
 protected:
  // With frames of 0.1 s the default fade of 0.3 s takes three frames, so levels move in thirds:
  // 1/3, 2/3, 1.
  ActivatorTest() { world.dt = 0.1f; }

  // Activators at the given x positions, each with a stand-in owner; the hero is at 0.
  void Start(std::vector<float> xs, const std::function<void(UIInteractiveObjectActivator&)>& fill = {}) {
    world.Start([&](JunkWorld& w) {
      // The container must be in the scene, or an activator has nowhere to place its control and
      // logs an error.
      container = &AddControlsContainer(*w.scene);
      for (float x : xs) {
        // The number of owners so far makes each name unique: Place0, Place1 and so on.
        GameObject& object = w.scene->CreateObject("Place" + std::to_string(owners.size()));
        object.transform().SetPosition({x, 0.f, 0.f});
        // The owner sits on the same object as its activator, because that is where the activator
        // looks for it.
        owners.push_back(&object.AddComponent<StandInOwner>());
        auto& activator = object.AddComponent<UIInteractiveObjectActivator>();
        // The hook sets fields while the scene is still being built, before the first frame reads
        // them.
        if (fill) fill(activator);
        activators.push_back(&activator);
      }
    });
  }

  // The place moves and the hero stays. The default reach is 3, so 100 is far outside it and 1
  // well inside.
  void Away(std::size_t i) { activators[i]->transform().SetPosition({100.f, 0.f, 0.f}); }
  void Near(std::size_t i) { activators[i]->transform().SetPosition({1.f, 0.f, 0.f}); }

  TempFolder folder{"activator"};
  JunkWorld world{folder.path()};
  WorldControlsContainer* container = nullptr;
  // Plain pointers into the scene, which owns the components; index i names the same place in both
  // lists.
  std::vector<StandInOwner*> owners;
  std::vector<UIInteractiveObjectActivator*> activators;
};

// Compares the whole history since the start, so an extra call fails as surely as a missing one.
// The size check returns early and so keeps the loop from reading past a shorter list. Levels are
// sums of float steps, hence the tolerance.
void ExpectCalls(const std::vector<VisibilityCall>& actual, const std::vector<VisibilityCall>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(actual[i].val, expected[i].val, 1e-5f) << i;
    EXPECT_EQ(actual[i].isShowing, expected[i].isShowing) << i;
  }
}

TEST_F(ActivatorTest, FadesInOverPointThreeSecondsAndHandsBackWhenFadedOut) {
  Start({1.f});
  world.Frames(3);
  EXPECT_TRUE(activators[0]->IsTouched());
  // Compared exactly: the fade has to end on 1 itself, not on a sum of thirds close to it.
  EXPECT_EQ(activators[0]->VisibilityUI(), 1.f);
  EXPECT_EQ(owners[0]->gets, 1);
  EXPECT_EQ(&owners[0]->control->gameObject().parent()->transform(), &container->transform());

  Away(0);
  // Two frames bring the level from 1 to 1/3. The touch is already gone, but the owner gets its
  // control back only when the level reaches 0, one frame later.
  world.Frames(2);
  EXPECT_FALSE(activators[0]->IsTouched());
  EXPECT_EQ(owners[0]->disposes, 0);
  world.Frame();
  EXPECT_EQ(activators[0]->VisibilityUI(), 0.f);
  EXPECT_EQ(owners[0]->disposes, 1);
  EXPECT_EQ(activators[0]->CurrentWorldControl(), nullptr);
  // No final call with level 0 on the hand-back frame.
  ExpectCalls(owners[0]->control->calls, {{1.f / 3, true},
                                          {2.f / 3, true},
                                          {1.f, true},
                                          {2.f / 3, false},
                                          {1.f / 3, false}});
  // Idle frames after the hand-back neither ask for a new control nor return the old one twice.
  world.Frames(3);
  EXPECT_EQ(owners[0]->gets, 1);
  EXPECT_EQ(owners[0]->disposes, 1);
}

TEST_F(ActivatorTest, ComingBackMidFadeKeepsTheControlAndRisesFromWhereItWas) {
  Start({1.f});
  // Up to 2/3, one step down to 1/3, then up again to 2/3. A restart from zero would give 1/3 as
  // the last level, and a hand-back would raise the counts.
  world.Frames(2);
  Away(0);
  world.Frame();
  Near(0);
  world.Frame();
  EXPECT_EQ(owners[0]->gets, 1);
  EXPECT_EQ(owners[0]->disposes, 0);
  ExpectCalls(owners[0]->control->calls, {{1.f / 3, true}, {2.f / 3, true}, {1.f / 3, false}, {2.f / 3, true}});
}

TEST_F(ActivatorTest, OwnerTurningUnavailableFadesOutWithTheHeroStillNear) {
  Start({1.f});
  world.Frames(3);
  // The hero stays at distance 1, so availability alone starts the fade, which takes the same
  // three frames as walking away.
  owners[0]->available = false;
  world.Frames(3);
  EXPECT_EQ(owners[0]->disposes, 1);
  EXPECT_FALSE(activators[0]->IsAvailable(*world.hero));
}

// The name becomes the suffix of the test's name, so it may hold only letters, digits and
// underscores and must be unique.
struct DistanceCase {
  const char* name;
  float x;
  bool available;
};

class ActivatorDistanceTest : public ActivatorTest, public ::testing::WithParamInterface<DistanceCase> {};

TEST_P(ActivatorDistanceTest, AvailableOnlyStrictlyInsideTheDistance) {
  // The distance keeps its default of 3: 2.9 is in, and exactly 3 is already out.
  Start({GetParam().x});
  world.Frames(2);
  EXPECT_EQ(activators[0]->IsAvailable(*world.hero), GetParam().available);
  EXPECT_EQ(activators[0]->IsTouched(), GetParam().available);
  EXPECT_EQ(owners[0]->gets, GetParam().available ? 1 : 0);  // never approached: never asked
}

INSTANTIATE_TEST_SUITE_P(Cases, ActivatorDistanceTest,
                         ::testing::Values(DistanceCase{"Inside", 2.9f, true}, DistanceCase{"ExactlyAt", 3.f, false},
                                           DistanceCase{"Far", 30.f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActivatorTest, NearestActivatorWinsAndOnlyOneIsTouched) {
  // The nearer place is created second, so winning by order of creation would pick the wrong one.
  Start({2.f, 1.f});
  world.Frame();
  EXPECT_FALSE(activators[0]->IsTouched());
  EXPECT_TRUE(activators[1]->IsTouched());
  // The remaining place is at 2, still within reach, and takes over in the very next frame.
  Away(1);
  world.Frame();
  EXPECT_TRUE(activators[0]->IsTouched());
  EXPECT_FALSE(activators[1]->IsTouched());
}

TEST_F(ActivatorTest, ActivatorAndJunkCompeteByDistance) {
  Junk* junk = nullptr;
  // Builds the scene by hand because a junk heap has to stand beside the place. The place at 1
  // beats the heap at 1.5 until it is moved away.
  world.Start([&](JunkWorld& w) {
    container = &AddControlsContainer(*w.scene);
    junk = &w.AddJunk("Heap", {1.5f, 0.f, 0.f});
    GameObject& object = w.scene->CreateObject("Place");
    object.transform().SetPosition({1.f, 0.f, 0.f});
    owners.push_back(&object.AddComponent<StandInOwner>());
    activators.push_back(&object.AddComponent<UIInteractiveObjectActivator>());
  });
  world.Frame();
  EXPECT_TRUE(activators[0]->IsTouched());
  Away(0);
  world.Frame();
  EXPECT_FALSE(activators[0]->IsTouched());
  // The touch passes on to the heap, so both kinds of object share one choice by distance.
  EXPECT_EQ(world.hero->FreeBehaviour().CurrentTouchObject(), junk->GetComponent<InteractiveJunk>());
}

TEST_F(ActivatorTest, IndicatorShowsOnlyWhileTheActionIsPossibleButNotShown) {
  SimplePossibleActionIndicator* indicator = nullptr;
  // At 10 the place is out of reach while its owner is available, which is the one state in which
  // the marker shows.
  Start({10.f}, [&](UIInteractiveObjectActivator& a) {
    GameObject& marker = a.scene().CreateObject("Marker", &a.gameObject());
    indicator = &marker.AddComponent<SimplePossibleActionIndicator>();
    a.possibleActionIndicator = indicator;
  });
  world.Frame();
  EXPECT_TRUE(indicator->gameObject().activeSelf());  // away from an available owner
  Near(0);
  world.Frame();
  EXPECT_LT(activators[0]->VisibilityUI(), 1.f);
  EXPECT_FALSE(indicator->gameObject().activeSelf());  // hidden during the fade-in
  world.Frames(3);
  EXPECT_FALSE(indicator->gameObject().activeSelf());
  owners[0]->available = false;
  // Five frames are more than the three a full fade-out needs, so the control is gone and only the
  // owner's unavailability keeps the marker hidden.
  world.Frames(5);
  EXPECT_FALSE(indicator->gameObject().activeSelf());  // nothing possible
  owners[0]->available = true;
  Away(0);
  world.Frame();
  EXPECT_TRUE(indicator->gameObject().activeSelf());
}

TEST_F(ActivatorTest, PreviewStartsHiddenAndHearsOnlyChanges) {
  RecordingPreview* preview = nullptr;
  Start({10.f}, [&](UIInteractiveObjectActivator& a) {
    preview = &a.gameObject().AddComponent<RecordingPreview>();
    a.actionPreview = preview;
  });
  // Two frames out of reach give a single call: the preview is told once to start hidden and not
  // again while nothing changes.
  world.Frames(2);
  ExpectCalls(preview->calls, {{0.f, false}});
  Near(0);
  world.Frames(4);
  Away(0);
  world.Frames(2);
  // Six frames near and away add only two calls. The preview hears the first level after each
  // change of direction, 1/3 going up and 2/3 going down; the steps between are not passed on.
  ExpectCalls(preview->calls, {{0.f, false}, {1.f / 3, true}, {2.f / 3, false}});
}

TEST_F(ActivatorTest, ControlFollowsTheObjectRaisedByHeight) {
  Start({1.f}, [](UIInteractiveObjectActivator& a) { a.height = 2.f; });
  GameObject& eye = world.scene->CreateObject("Camera");
  eye.transform().SetPosition({0.f, 5.f, -10.f});
  eye.transform().LookAt({0.f, 0.f, 0.f});
  // The main camera gives the view through which world points are projected onto the container's
  // rectangle.
  eye.AddComponent<Camera>().isMain = true;
  world.Frame();
  const glm::vec3 placed = owners[0]->control->transform().localPosition();
  const RectTransform& rect = *container->CurrentRectTranform();
  const glm::vec2 raised = CanvasUtilities::WorldToPointInOverlayRectangle({1.f, 2.f, 0.f}, rect);
  const glm::vec2 ground = CanvasUtilities::WorldToPointInOverlayRectangle({1.f, 0.f, 0.f}, rect);
  // Guards the test itself: if both points fell together on the screen, a control that ignored the
  // height would pass as well.
  ASSERT_GT(glm::distance(raised, ground), 1.f);
  EXPECT_NEAR(placed.x, raised.x, 1e-3f);
  EXPECT_NEAR(placed.y, raised.y, 1e-3f);
  EXPECT_EQ(placed.z, 0.f);
}

// Walks its object along x every frame, like a hero the camera follows.
class Walker final : public Component {
 public:
  // The step is per frame, not per second, so the target moves by 0.5 each frame whatever the
  // frame length.
  void Update() override { transform().Translate({0.5f, 0.f, 0.f}); }
};

TEST_F(ActivatorTest, ControlIsPlacedAfterTheCameraHasFollowedItsTarget) {
  GameObject* target = nullptr;
  world.Start([&](JunkWorld& w) {
    container = &AddControlsContainer(*w.scene);
    GameObject& place = w.scene->CreateObject("Place");
    place.transform().SetPosition({1.f, 0.f, 0.f});
    owners.push_back(&place.AddComponent<StandInOwner>());
    activators.push_back(&place.AddComponent<UIInteractiveObjectActivator>());
    target = &w.scene->CreateObject("Followed");
    target->AddComponent<Walker>();
    GameObject& eye = w.scene->CreateObject("Camera");
    eye.transform().SetPosition({0.f, 5.f, -10.f});
    eye.transform().LookAt({0.f, 0.f, 0.f});
    eye.AddComponent<Camera>().isMain = true;
    auto& brain = eye.AddComponent<CameraBrain>();
    // No blending, so the main camera takes the virtual camera's view at once instead of easing
    // towards it.
    brain.blendTime = 0.f;
    auto& follow = w.scene->CreateObject("Follow").AddComponent<VirtualCamera>();
    follow.follow = &target->transform();
    // The same offset the camera starts with, so the view shifts only by what the target walks.
    follow.followOffset = {0.f, 5.f, -10.f};
  });
  const RectTransform& rect = *container->CurrentRectTranform();
  for (int frame = 0; frame < 4; ++frame) {
    world.Frame();
    ASSERT_NE(owners[0]->control, nullptr);
    // Where the object is on the screen as the frame is drawn: with this frame's view.
    const glm::vec2 onScreen = CanvasUtilities::WorldToPointInOverlayRectangle({1.f, 1.f, 0.f}, rect);
    const glm::vec3 placed = owners[0]->control->transform().localPosition();
    // The expected point is the place at y 0 raised by 1, the height this activator has when none
    // is set. The view moves each frame, so a control placed with the previous frame's view would
    // lag behind and miss the tolerance.
    EXPECT_NEAR(placed.x, onScreen.x, 1e-3f) << "frame " << frame;
    EXPECT_NEAR(placed.y, onScreen.y, 1e-3f) << "frame " << frame;
  }
}

TEST_F(ActivatorTest, FarActivatorsLeaveTheFramePassUntilTouched) {
  Start({1.f, 50.f});
  world.Frame();
  EXPECT_FALSE(activators[0]->frameIdle());  // touched, fading in
  EXPECT_TRUE(activators[1]->frameIdle());   // nothing to do far away
  EXPECT_EQ(owners[1]->gets, 0);
  // The near one fades out and hands its control back once the hero leaves, then idles.
  Away(0);
  // One frame takes the level from 1/3 to 0 and hands the control back; the others leave room to
  // go idle.
  for (int i = 0; i < 4; ++i) world.Frame();
  EXPECT_EQ(owners[0]->disposes, 1);
  EXPECT_TRUE(activators[0]->frameIdle());
  // The far one wakes when the hero comes: the control is asked for in the touch frame.
  activators[1]->transform().SetPosition({1.f, 0.f, 0.f});
  // The activator was idle, so the touch has to wake it, and it must do its work in that same
  // frame rather than the next.
  world.Frame();
  EXPECT_FALSE(activators[1]->frameIdle());
  EXPECT_EQ(owners[1]->gets, 1);
}

TEST_F(ActivatorTest, BadSetupIsLoggedNotFatal) {
  // Created before the world starts, so messages logged while the scene is set up are caught too.
  LogCapture log;
  world.Start([&](JunkWorld& w) {
    GameObject& object = w.scene->CreateObject("Lonely");
    object.transform().SetPosition({1.f, 0.f, 0.f});
    auto& activator = object.AddComponent<UIInteractiveObjectActivator>();
    // A duration of 0 would mean dividing by zero for the fade step; the activator reports it and
    // falls back to 0.3.
    activator.fadeDuration = 0.f;
    activators.push_back(&activator);
  });
  world.Frames(2);
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           "UIInteractiveObjectActivator \"Lonely\" has no IUIInteractiveObject on its object; it "
                           "offers nothing"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "UIInteractiveObjectActivator \"Lonely\" has fadeDuration 0; 0.3 is used"));
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           "UIInteractiveObjectActivator \"Lonely\" finds no WorldControlsContainer; its control is "
                           "not placed"));
  // The hero is at distance 1, within reach, but with no owner there is nothing to offer.
  EXPECT_FALSE(activators[0]->IsAvailable(*world.hero));
}

// ---- the placeholder and its control ----------------------------------------------------

class PlaceholderTest : public ActivatorTest {
 protected:
  void StartPlaceholder() {
    world.Start([&](JunkWorld& w) {
      container = &AddControlsContainer(*w.scene);
      GameObject& object = w.scene->CreateObject("Sign");
      object.transform().SetPosition({1.f, 0.f, 0.f});
      placeholder = &object.AddComponent<InteractiveObjectPlaceholder>();
      // The placeholder is the real owner here: it builds its control from this template each time
      // one is asked for.
      placeholder->uiControlPrefab = &sign;
      activators.push_back(&object.AddComponent<UIInteractiveObjectActivator>());
    });
  }

  CodePrefab sign{"Sign", [](GameObject& o) {
                    o.AddComponent<RectTransform>();
                    o.AddComponent<UIGroup>();
                    GameObject& panel = o.scene().CreateObject("Panel", &o);
                    // The root and the panel each have a group of their own, so the tests can tell
                    // whether the level reaches both.
                    panel.AddComponent<UIGroup>();
                    auto& nice = panel.AddComponent<NiceUIWorldControlPanel>();
                    // The curve makes the scale 0.5 plus the level, so a scale can never be
                    // mistaken for the level itself.
                    nice.scaleCurve = AnimationCurve::Linear(0.f, 0.5f, 1.f, 1.5f);
                    o.AddComponent<SimpleUiControl>().panelAnimation = &nice;
                  }};
  InteractiveObjectPlaceholder* placeholder = nullptr;
};

TEST_F(PlaceholderTest, ControlIsDestroyedWhenHandedBackAndAFreshCopyComesNextTime) {
  StartPlaceholder();
  world.Frame();
  SimpleUiControl* first = placeholder->UiControl();
  ASSERT_NE(first, nullptr);
  const WeakRef<SimpleUiControl> firstRef(first);
  // These pointers stay valid only until the hand-back destroys the control, so their last use
  // comes before the fade-out ends.
  const auto* rootGroup = first->GetComponent<UIGroup>();
  const auto* panelGroup = first->panelAnimation->GetComponent<UIGroup>();
  EXPECT_NEAR(rootGroup->alpha, 1.f / 3, 1e-5f);
  EXPECT_TRUE(rootGroup->blocksRaycasts);
  EXPECT_NEAR(panelGroup->alpha, 1.f / 3, 1e-5f);
  // One frame in, the level is 1/3 and the scale 0.5 + 1/3, about 0.833. Depth is left at 1.
  EXPECT_NEAR(first->panelAnimation->transform().localScale().x, 0.5f + 1.f / 3, 1e-5f);
  EXPECT_EQ(first->panelAnimation->transform().localScale().z, 1.f);

  world.Frames(2);
  Away(0);
  world.Frame();
  // Raycasts stop with the first fading frame, while the level is still 2/3, so a sign on its way
  // out takes no more taps.
  EXPECT_FALSE(rootGroup->blocksRaycasts);
  world.Frames(2);
  EXPECT_FALSE(firstRef);  // destroyed at the end of the hand-back frame
  EXPECT_EQ(placeholder->UiControl(), nullptr);

  Near(0);
  world.Frame();
  ASSERT_NE(placeholder->UiControl(), nullptr);
  EXPECT_EQ(&placeholder->UiControl()->gameObject().parent()->transform(), &container->transform());
}

TEST(NiceUIWorldControlPanelTest, ScaleFollowsTheCurveAndZStays) {
  Application app;
  Scene scene(app);
  GameObject& object = scene.CreateObject("Panel");
  // Depth starts at 3, unlike any scale the curve gives here, so writing the scale to z would
  // show.
  object.transform().SetLocalScale({1.f, 1.f, 3.f});
  auto& group = object.AddComponent<UIGroup>();
  auto& panel = object.AddComponent<NiceUIWorldControlPanel>();
  // The scale is twice the level: 0.25 gives 0.5 and 0.75 gives 1.5.
  panel.scaleCurve = AnimationCurve::Linear(0.f, 0.f, 1.f, 2.f);
  panel.SetVisibility(0.25f, true);
  EXPECT_FLOAT_EQ(object.transform().localScale().x, 0.5f);
  EXPECT_FLOAT_EQ(object.transform().localScale().y, 0.5f);
  EXPECT_FLOAT_EQ(object.transform().localScale().z, 3.f);
  EXPECT_FLOAT_EQ(group.alpha, 0.25f);
  EXPECT_TRUE(group.blocksRaycasts);
  // A higher level than before but not showing: the flag, not the level, decides whether the group
  // blocks raycasts.
  panel.SetVisibility(0.75f, false);
  EXPECT_FLOAT_EQ(object.transform().localScale().x, 1.5f);
  EXPECT_FALSE(group.blocksRaycasts);
}

}  // namespace
}  // namespace shelter::game
