// The HUD's components in a small main scene built in code (see JunkTestWorld.h): resource
// labels and their pulses, the gathering indicators, the progress bar, the safe-area
// fitter, the haptics toggle, the fader and the stars target.
#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIFactory.h"
#include "game/hud/AnimatedProgressbar.h"
#include "game/hud/CanvasTransformsContainer.h"
#include "game/hud/Fader.h"
#include "game/hud/GatheringIndicator.h"
#include "game/hud/ResourceLabel.h"
#include "game/hud/SafeAreaSetter.h"
#include "game/hud/VibrationControlToggle.h"
#include "game/utilities/CanvasUtilities.h"
#include "game/junk/JunkTestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace shelter::game {
namespace {

using testing::JunkWorld;
using testing::TempFolder;

// Kept apart from the gtest fixture, so that a test can also build a fresh one for each table row.
// It makes its own Preferences the current ones; a second HudWorld takes that place over, and its
// destructor leaves none set.
class HudWorld {
 public:
  HudWorld() : world(folder.path()) {
    Preferences::SetCurrent(&preferences);
    // One frame is a hundredth of a second, which turns the animation times below into whole frame
    // counts.
    world.dt = 0.01f;
  }
  ~HudWorld() { Preferences::SetCurrent(nullptr); }
  HudWorld(const HudWorld&) = delete;
  HudWorld& operator=(const HudWorld&) = delete;

  // A canvas under a main camera looking down +Z from z = -10; `fill` adds the test's UI.
  Scene& Start(const std::function<void(Scene&, GameObject& canvas)>& fill) {
    return world.Start([&](JunkWorld& w) {
      Scene& scene = *w.scene;
      GameObject& camera = scene.CreateObject("Main Camera");
      camera.transform().SetPosition(glm::vec3(0.f, 0.f, -10.f));
      camera.AddComponent<Camera>().isMain = true;
      canvas = &UIFactory::CreateCanvas(scene, "HUD").gameObject();
      fill(scene, *canvas);
    });
  }

  ResourceLabel& AddLabel(Scene& scene, int type) {
    RectTransform& row = UIFactory::CreateElement(scene, "Resource " + std::to_string(type), canvas);
    RectTransform& icon = UIFactory::CreateElement(scene, "Icon", &row.gameObject());
    RectTransform& count = UIFactory::CreateElement(scene, "Count", &row.gameObject());
    auto& label = row.gameObject().AddComponent<ResourceLabel>();
    label.ItemType = type;
    label.label = &count.gameObject().AddComponent<Label>();
    label.iconRect = &icon;
    return label;
  }

  float Scale(const ResourceLabel& label) const { return label.iconRect->transform().localScale().x; }
  // Rounds instead of truncating, so a quotient that lands just below a whole number does not lose
  // a frame: 0.25 s is 25 frames.
  void RunFor(float seconds) { world.Frames(static_cast<int>(std::lround(seconds / world.dt))); }

  // Order matters: world is built from the folder's path and, being declared later, is destroyed
  // before the folder and the preferences.
  TempFolder folder{"hud"};
  Preferences preferences;
  JunkWorld world;
  GameObject* canvas = nullptr;
};

class HudTest : public ::testing::Test, public HudWorld {};

// Each row runs in its own world, first letting the count settle, then making one change and
// sampling the icon at the middle and after the end of its pulse.
TEST_F(HudTest, ResourceLabelShowsTheCountAndPulsesByTheSignOfTheChange) {
  struct Case {
    const char* name;
    int start;   // count before the label first runs (0: never owned)
    int change;  // then added (negative: paid); 0 with start 0 adds nothing at all
    const char* text;
    float peak;  // icon scale 0.2 s after the change
  };
  const Case cases[] = {
      {"gain", 0, 5, "5", 1.2f},
      {"payment", 30, -20, "10", 0.8f},
      {"adding zero", 7, 0, "7", 1.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HudWorld fixture;
    ResourceLabel* label = nullptr;
    fixture.Start([&](Scene& scene, GameObject&) { label = &fixture.AddLabel(scene, 0); });
    Inventory& inventory = fixture.world.profile().Inventory();
    if (c.start > 0) inventory.AddItem(0, c.start);
    fixture.RunFor(1.f);  // any pulse of the first count is over
    ASSERT_FLOAT_EQ(fixture.Scale(*label), 1.f);
    // A payment goes through GetItem, which is given a positive amount and must succeed: 30 with a
    // change of -20 asks for 20 and leaves 10.
    if (c.change >= 0) inventory.AddItem(0, c.change);
    else ASSERT_TRUE(inventory.GetItem(0, static_cast<unsigned>(-c.change)));
    // Checked before another frame runs: the text follows the change at once, and only the pulse
    // needs time.
    EXPECT_EQ(label->label->text, c.text);
    fixture.RunFor(0.2f);
    EXPECT_NEAR(fixture.Scale(*label), c.peak, 0.01f);
    // 0.2 s plus 0.25 s lies just past the 0.4 s pulse.
    fixture.RunFor(0.25f);
    EXPECT_NEAR(fixture.Scale(*label), 1.f, 1e-4f) << "the pulse goes there and back in 0.4 s";
  }
}

TEST_F(HudTest, ResourceLabelsFirstRunPulsesOnlyWhenThereIsACount) {
  ResourceLabel* owned = nullptr;
  ResourceLabel* neverOwned = nullptr;
  Start([&](Scene& scene, GameObject&) {
    owned = &AddLabel(scene, 0);
    neverOwned = &AddLabel(scene, 3);
  });
  world.profile().Inventory().AddItem(0, 12);  // before the labels' first frame
  // Around the top of the 0.4 s pulse. The limit below is looser than the peak of 1.2, since the
  // pulse starts only when the label first runs.
  RunFor(0.2f);
  EXPECT_EQ(owned->label->text, "12");
  EXPECT_GT(Scale(*owned), 1.1f);
  EXPECT_EQ(neverOwned->label->text, "0");
  EXPECT_FLOAT_EQ(Scale(*neverOwned), 1.f);
  // A change of another type leaves a label alone.
  world.profile().Inventory().AddItem(5, 4);
  EXPECT_EQ(neverOwned->label->text, "0");
}

// Builds a panel with a chosen number of prepared labels, which move from Indicators to
// UsedIndicators while they are shown.
class GatheringIndicatorTest : public HudTest {
 protected:
  void Build(int labels) {
    Start([&](Scene& scene, GameObject& hud) {
      RectTransform& panel = UIFactory::CreateElement(scene, "Indicators", &hud);
      // Stretched anchors with no extra size make the panel cover the canvas, so projected points
      // map onto the whole screen.
      panel.anchorMin = glm::vec2(0.f);
      panel.anchorMax = glm::vec2(1.f);
      panel.sizeDelta = glm::vec2(0.f);
      indicator = &panel.gameObject().AddComponent<GatheringIndicator>();
      indicator->indicatorsPanel = &panel;
      indicator->targetWorldOFfset = glm::vec3(0.f, 2.f, 0.f);
      indicator->offset = glm::vec2(10.f, 0.f);
      indicator->AnimationPixelOffset = 100.f;
      // One second, so shares of the duration read as seconds in the tests.
      indicator->AnimationDuration = 1.f;
      for (int i = 0; i < labels; ++i) {
        RectTransform& rect = UIFactory::CreateElement(scene, "Indicator " + std::to_string(i), &panel.gameObject());
        rect.gameObject().SetActive(false);
        indicator->Indicators.push_back(&rect.gameObject().AddComponent<Label>());
      }
    });
    // The first frame starts the component, so the inventory changes that follow reach a running
    // one.
    world.Frame();
  }
  Inventory& inventory() { return world.profile().Inventory(); }

  GatheringIndicator* indicator = nullptr;
};

// A gain gets a plus, a zero no sign, and the sprite number is the item type. With all labels in
// use a further change is not shown: the payment of 20 takes over no label and alters no text.
TEST_F(GatheringIndicatorTest, TextsFollowTheSignRule) {
  Build(3);
  inventory().AddItem(0, 5);
  inventory().AddItem(2, 0);
  inventory().AddItem(0, 25);
  ASSERT_TRUE(inventory().GetItem(0, 20));  // the fourth change, all three labels busy
  ASSERT_EQ(indicator->UsedIndicators().size(), 3u);
  EXPECT_TRUE(indicator->Indicators.empty());
  EXPECT_EQ(indicator->UsedIndicators()[0]->text, "+5 <sprite=0>");
  EXPECT_EQ(indicator->UsedIndicators()[1]->text, "0 <sprite=2>");
  EXPECT_EQ(indicator->UsedIndicators()[2]->text, "+25 <sprite=0>");
  for (const Label* l : indicator->UsedIndicators()) EXPECT_TRUE(l->gameObject().activeSelf());
}

TEST_F(GatheringIndicatorTest, APaymentRisesFromAboveTheHeroAndTheLabelComesBack) {
  Build(1);
  // With the world offset of (0, 2, 0) the label's start is the screen point of (1, 2, 0).
  world.hero->transform().SetPosition(glm::vec3(1.f, 0.f, 0.f));
  inventory().AddItem(0, 50);
  ASSERT_TRUE(inventory().GetItem(0, 20));
  // The gain took the only label; the payment found none free.
  ASSERT_EQ(indicator->UsedIndicators().size(), 1u);
  RunFor(1.05f);
  ASSERT_EQ(indicator->Indicators.size(), 1u) << "back in the free list after one AnimationDuration";
  Label& label = *indicator->Indicators.front();
  EXPECT_FALSE(label.gameObject().activeSelf());

  ASSERT_TRUE(inventory().GetItem(0, 20));
  EXPECT_EQ(label.text, "-20 <sprite=0>");
  auto& rect = *label.GetComponent<RectTransform>();
  const glm::vec2 start = CanvasUtilities::WorldToPointInOverlayRectangle(glm::vec3(1.f, 2.f, 0.f),
                                                                          *indicator->indicatorsPanel);
  // The component's offset is added on the panel after projection, here 10 to the right.
  EXPECT_NEAR(rect.anchoredPosition.x, start.x + 10.f, 1e-3f);
  EXPECT_NEAR(rect.anchoredPosition.y, start.y, 1e-3f);
  // No frame has run since the payment, so the label has its place and text but is still fully
  // transparent.
  EXPECT_FLOAT_EQ(label.color.a, 0.f);
  RunFor(0.1f);
  EXPECT_NEAR(label.color.a, 1.f, 1e-3f) << "faded in over a tenth of the duration";
  RunFor(0.5f);
  // At 0.6 s the label is on its way along the 100-unit rise; the wide bounds leave the easing
  // open.
  EXPECT_GT(rect.anchoredPosition.y, start.y + 30.f);
  EXPECT_LT(rect.anchoredPosition.y, start.y + 100.f);
  RunFor(0.35f);
  // This is 0.95 s in, halfway through the fade that fills the last 0.1 s.
  EXPECT_LT(label.color.a, 0.6f) << "fading out over the last tenth";
}

TEST_F(GatheringIndicatorTest, WithoutPreparedLabelsNothingIsShown) {
  Build(0);
  inventory().AddItem(0, 5);
  EXPECT_TRUE(indicator->UsedIndicators().empty());
}

// Progress is clamped to 0..1 and then mapped to 0.05 + 0.95 * p, so an empty bar still shows a
// sliver: 0.5 gives 0.525, 0.2 gives 0.24 and 0.6 gives 0.62.
TEST(AnimatedProgressbarTest, RemapsGrowsFallsAndTakesNaNAsZero) {
  Application app;
  Scene scene(app);
  scene.SuspendLifecycle();  // the fields are set before the bar wakes, as a scene file does
  GameObject& object = scene.CreateObject("Bar");
  auto& real = scene.CreateObject("Real", &object).AddComponent<Image>();
  auto& target = scene.CreateObject("Target", &object).AddComponent<Image>();
  auto& bar = object.AddComponent<AnimatedProgressbar>();
  bar.RealProgress = &real;
  bar.TargetProgress = &target;
  bar.TargerProgressGraphic = &target;
  bar.ChangeColors = true;
  scene.ResumeLifecycle();
  scene.Frame(0.01f);
  EXPECT_FLOAT_EQ(real.GetFillAmount(), 0.05f);
  EXPECT_FLOAT_EQ(target.GetFillAmount(), 0.05f);
  EXPECT_FLOAT_EQ(bar.GetRemapedProgress(0.5f), 0.525f);
  EXPECT_FLOAT_EQ(bar.GetRemapedProgress(2.f), 1.f);

  // Passing false skips the animation and sets both layers at once.
  bar.OnProgressChange(0.2f, false);
  EXPECT_FLOAT_EQ(real.GetFillAmount(), 0.24f);
  EXPECT_FLOAT_EQ(target.GetFillAmount(), 0.24f);

  // Growth: the target jumps, the real layer follows at two fills per second.
  bar.OnProgressChange(0.6f);
  EXPECT_FLOAT_EQ(target.GetFillAmount(), 0.62f);
  EXPECT_EQ(target.color, bar.ProgressColor);
  // The gap is 0.62 - 0.24 = 0.38, which at 2 per second takes 0.19 s, or 19 frames; after 18 the
  // real layer is at about 0.60.
  for (int i = 0; i < 18; ++i) scene.Frame(0.01f);
  EXPECT_LT(real.GetFillAmount(), 0.62f - 1e-4f) << "not there after 0.18 s";
  scene.Frame(0.01f);
  EXPECT_FLOAT_EQ(real.GetFillAmount(), 0.62f) << "there after 0.19 s, never beyond";
  scene.Frame(0.01f);
  EXPECT_FLOAT_EQ(real.GetFillAmount(), 0.62f);

  // A fall: the real layer drops, the target drains.
  bar.OnProgressChange(0.2f);
  EXPECT_FLOAT_EQ(real.GetFillAmount(), 0.24f);
  EXPECT_FLOAT_EQ(target.GetFillAmount(), 0.62f);
  EXPECT_EQ(target.color, bar.RegressColor);
  // The same 0.38 gap drains at the same speed, again 19 frames.
  for (int i = 0; i < 19; ++i) scene.Frame(0.01f);
  EXPECT_NEAR(target.GetFillAmount(), 0.24f, 1e-5f);

  // The same value again only recolours; NaN and out-of-range values clamp.
  target.color = bar.ProgressColor;
  bar.OnProgressChange(0.2f);
  EXPECT_FLOAT_EQ(real.GetFillAmount(), 0.24f);
  EXPECT_EQ(target.color, bar.RegressColor);
  // NaN fails ordered comparisons, so it could slip through a plain clamp; it has to land on the
  // fill of zero, 0.05.
  bar.OnProgressChange(std::numeric_limits<float>::quiet_NaN(), false);
  EXPECT_FLOAT_EQ(real.GetFillAmount(), 0.05f);
  EXPECT_FLOAT_EQ(target.GetFillAmount(), 0.05f);
  bar.OnProgressChange(-3.f, false);
  EXPECT_FLOAT_EQ(real.GetFillAmount(), 0.05f);
}

TEST_F(HudTest, SafeAreaIsAppliedInTheFirstFrameItDiffersAndOnlyThen) {
  RectTransform* area = nullptr;
  SafeAreaSetter* fitter = nullptr;
  Start([&](Scene& scene, GameObject& hud) {
    area = &UIFactory::CreateElement(scene, "SafeArea", &hud);
    fitter = &area->gameObject().AddComponent<SafeAreaSetter>();
  });
  world.Frame();
  EXPECT_EQ(area->anchorMin, glm::vec2(0.f, 0.f));
  EXPECT_EQ(area->anchorMax, glm::vec2(1.f, 1.f));
  EXPECT_EQ(fitter->LastSafeArea(), glm::vec4(0.f, 0.f, 1280.f, 720.f));

  // Unchanged: not applied again, so a hand-set anchor stays.
  area->anchorMin = glm::vec2(0.3f);
  world.Frame();
  EXPECT_EQ(area->anchorMin, glm::vec2(0.3f));

  // A notch on the left and a home bar at the bottom.
  world.app.safeArea = glm::vec4(128.f, 36.f, 1152.f, 684.f);
  world.Frame();
  EXPECT_EQ(area->anchorMin, glm::vec2(0.1f, 0.05f));
  EXPECT_EQ(area->anchorMax, glm::vec2(1.f, 1.f));
}

TEST_F(HudTest, HapticsToggleShowsTheStoredChoiceAndStoresChanges) {
  // Stored before the scene starts, in the preferences the fixture has made current, so the toggle
  // finds it when it starts.
  HapticFeedbackService::HapticsEnabledByUser(false);
  Toggle* toggle = nullptr;
  Start([&](Scene& scene, GameObject& hud) {
    GameObject& object = UIFactory::CreateElement(scene, "Haptics", &hud).gameObject();
    toggle = &object.AddComponent<Toggle>();
    // Set against the stored choice, so the false seen later has to come from the component.
    toggle->isOn = true;
    object.AddComponent<VibrationControlToggle>().controlToggle = toggle;
  });
  world.Frame();
  EXPECT_FALSE(toggle->isOn);
  EXPECT_EQ(preferences.GetInt("haptics"), -1);
  toggle->SetIsOn(true);
  EXPECT_EQ(preferences.GetInt("haptics"), 1);
  toggle->SetIsOn(false);
  EXPECT_EQ(preferences.GetInt("haptics"), -1);
}

TEST_F(HudTest, FaderIsTheContainersAndFadesItsImage) {
  Fader* fader = nullptr;
  Image* image = nullptr;
  CanvasTransformsContainer* pivots = nullptr;
  RectTransform* stars = nullptr;
  Start([&](Scene& scene, GameObject& hud) {
    GameObject& object = UIFactory::CreateElement(scene, "Fader", &hud).gameObject();
    image = &object.AddComponent<Image>();
    fader = &object.AddComponent<Fader>();
    fader->faderImage = image;
    // The installer hands out this fader, so it has to be set before the container resolves it.
    scene.Find("SceneContext")->GetComponent<MainSceneInstaller>()->fader = fader;
    pivots = &hud.AddComponent<CanvasTransformsContainer>();
    stars = &UIFactory::CreateElement(scene, "Stars", &hud);
    stars->anchorMin = stars->anchorMax = glm::vec2(0.75f, 0.9f);
    pivots->starsPivot = stars;
    pivots->depth = 6.f;
  });
  EXPECT_EQ(&world.Resolve<Fader>(), fader);
  EXPECT_EQ(&world.Resolve<CanvasTransformsContainer>(), pivots);

  fader->UpdateStayInternal(true);
  EXPECT_EQ(image->color, Color(0.f, 0.f, 0.f, 1.f));
  // Half of this fade runs before the opposite one takes over; were both left running, they would
  // pull the alpha two ways.
  fader->SetVisibility(false, 0.5f);
  RunFor(0.25f);
  fader->SetVisibility(true, 0.5f);  // ends the first fade where it was
  RunFor(0.5f);
  EXPECT_NEAR(image->color.a, 1.f, 1e-4f);
  fader->UpdateStayInternal(false);
  EXPECT_EQ(image->color, Color(0.f, 0.f, 0.f, 0.f));

  // A round trip: the target is projected back through the camera and must land on the pivot,
  // (960, 648) on a 1280 x 720 screen, at the depth of 6.
  const glm::vec3 world3 = pivots->StarsWorldTargetPosition();
  const glm::vec3 back = Camera::main()->WorldToScreenPoint(world3);
  EXPECT_NEAR(back.x, 1280.f * 0.75f, 0.01f);
  EXPECT_NEAR(back.y, 720.f * 0.9f, 0.01f);
  EXPECT_NEAR(back.z, 6.f, 1e-3f);
}

}  // namespace
}  // namespace shelter::game
