/*
 * Checks how UI rectangles follow from anchors, pivots, offsets and scale, and how they convert to
 * and from screen points. Tests place elements under the fixture's 800x600 canvas and compare
 * screen rectangles, whose origin is the bottom-left corner, and local positions, which are
 * measured from the parent's pivot. Rectangles are worked out when read, while
 * CanvasSystem::UpdateLayout reconciles anchoredPosition with the Transform, so the test of that
 * link calls it by hand. The last test needs no scene, just numbers and an Application.
 */
#include "UiFixture.h"

#include "engine/ui/RectTransformUtility.h"

#include <glm/gtc/epsilon.hpp>

namespace shelter::test {
namespace {

// The tolerance of a thousandth of a pixel absorbs float rounding in the anchor arithmetic. Both
// checks are non-fatal, so a wrong x does not hide a wrong y.
void ExpectNear(glm::vec2 actual, glm::vec2 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what << " x";
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what << " y";
}

struct RectCase {
  std::string name;
  Placement parent;  // placed in the 800x600 canvas
  Placement child;   // placed in `parent`
  Rect screen;       // the child's expected screen rectangle
  glm::vec2 local;   // the child's expected local position (pivot in the parent's space)
};

class RectTransformTest : public UiTest {};

TEST_F(RectTransformTest, CanvasCoversTheScreen) {
  EXPECT_EQ(canvas->ScreenRect(), (Rect{{0, 0}, {800, 600}}));
  // The canvas pivot is its centre, so the 800x600 local rectangle runs from -400 to 400 and from
  // -300 to 300.
  EXPECT_EQ(canvas->rect(), (Rect{{-400, -300}, {400, 300}}));
  // The canvas ignores its own offsets: the screen drives it.
  canvas->anchoredPosition = {50, 50};
  canvas->sizeDelta = {10, 10};
  EXPECT_EQ(canvas->ScreenRect(), (Rect{{0, 0}, {800, 600}}));
  // No layout pass follows the resize: ScreenRect has to pick up the new screen size on the next
  // read.
  app.screenSize = {1000, 500};
  EXPECT_EQ(canvas->ScreenRect(), (Rect{{0, 0}, {1000, 500}}));
}

// Size is the anchor span times the parent size, plus sizeDelta; the pivot sits at its fraction of
// the anchor span, plus anchoredPosition. With insets of {-20, -40} the size is 780x560 around the
// centre, hence 10..790 by 20..580. For the half box, the anchors span x 400..500 of a parent at
// 300..500, so the pivot is at 450, which is 50 right of the parent's pivot at 400.
TEST_F(RectTransformTest, RectsFromAnchorsAndPivots) {
  const Placement full{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
  // As a parent this box covers (300, 250) to (500, 350) on screen, the base for the nested cases.
  const Placement box{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}};
  const std::vector<RectCase> cases = {
      {"stretch fills the parent", full, full, {{0, 0}, {800, 600}}, {0, 0}},
      {"stretch with insets", full, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}}, {{10, 20}, {790, 580}}, {0, 0}},
      {"stretch shifted", full, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {5, -5}, {0, 0}}, {{5, -5}, {805, 595}}, {5, -5}},
      {"centred box", full, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}}, {{350, 275}, {450, 325}}, {0, 0}},
      {"centred box moved", full, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}}, {{360, 295}, {460, 345}}, {10, 20}},
      {"bottom-left corner", full, {{0, 0}, {0, 0}, {0, 0}, {10, 10}, {50, 30}}, {{10, 10}, {60, 40}}, {-390, -290}},
      {"top-right corner, pivot top-right", full, {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 30}}, {{740, 560}, {790, 590}}, {390, 290}},
      {"top edge stretch", full, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80}}, {{0, 520}, {800, 600}}, {0, 300}},
      {"pivot at the bottom", full, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}, {0, 0}, {100, 100}}, {{350, 300}, {450, 400}}, {0, 0}},
      {"nested: corner of a centred box", box, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {20, 20}}, {{300, 250}, {320, 270}}, {-100, -50}},
      {"nested: stretch in a centred box", box, full, {{300, 250}, {500, 350}}, {0, 0}},
      {"nested: half of a centred box", box, {{0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, {{400, 250}, {500, 350}}, {50, 0}},
  };
  for (const RectCase& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform& parent = Element("Parent", c.parent);
    RectTransform& child = Element("Child", c.child, &parent);
    const Rect r = child.ScreenRect();
    ExpectNear(r.min, c.screen.min, "min");
    ExpectNear(r.max, c.screen.max, "max");
    ExpectNear(child.localPosition(), c.local, "local position");
    // The local rectangle is relative to the pivot.
    ExpectNear(child.rect().min, -c.child.pivot * c.screen.size(), "local rect");
    // Each case removes its parent before the next creates another, so elements do not pile up on
    // the canvas.
    scene->DestroyImmediate(parent.gameObject());
  }
}

// The parent's 200x200 becomes 400x100 about the screen centre (400, 300). The child's offset of
// (50, 40) is scaled too, to (100, 20), which puts its pivot at (500, 320), and its 20x20 size
// becomes 40x10.
TEST_F(RectTransformTest, ScaleFromTheTransformScalesAboutThePivot) {
  RectTransform& parent = Element("Parent", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200}});
  parent.transform().SetLocalScale({2, 0.5f, 1});
  RectTransform& child = Element("Child", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 40}, {20, 20}}, &parent);
  EXPECT_EQ(parent.ScreenRect(), (Rect{{200, 250}, {600, 350}}));
  EXPECT_EQ(child.ScreenRect(), (Rect{{480, 315}, {520, 325}}));
}

TEST_F(RectTransformTest, ScreenPointToLocalPoint) {
  RectTransform& box = Element("Box", {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 100}});
  RectTransform& centred = Element("Centred", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}});
  // The scaled box covers 400x200 pixels, yet its local rectangle stays -100..100 by -50..50. The
  // screen point (600, 400) is 200 and 100 pixels from the pivot, so it maps to (100, 50).
  centred.transform().SetLocalScale({2, 2, 1});
  struct Case {
    RectTransform* rect;
    glm::vec2 screen;
    glm::vec2 local;
    bool inside;
  };
  const std::vector<Case> cases = {
      {&box, {100, 100}, {0, 0}, true},       // the pivot is the bottom-left corner
      {&box, {250, 175}, {150, 75}, true},
      {&box, {300, 200}, {200, 100}, false},  // the far corner is outside (half-open)
      {&box, {99, 150}, {-1, 50}, false},
      {&centred, {400, 300}, {0, 0}, true},
      {&centred, {600, 400}, {100, 50}, false},  // scaled 2x: the local point halves
      {&centred, {599, 399}, {99.5f, 49.5f}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rect->gameObject().name() + " at " + std::to_string(c.screen.x) + "," + std::to_string(c.screen.y));
    // No case expects -1 on both axes, so an output left unwritten fails the comparison below.
    glm::vec2 local{-1.f};
    // The conversion succeeds for points outside the rectangle as well; containment is a separate
    // question, asked below.
    EXPECT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*c.rect, c.screen, local));
    ExpectNear(local, c.local, "local");
    EXPECT_EQ(RectTransformUtility::RectangleContainsScreenPoint(*c.rect, c.screen), c.inside);
  }
}

// The control is anchored to the container's top-right corner, which must not affect where it
// lands. Its pivot is the middle of the bottom edge, so a width of 60 puts the left side at 123 -
// 30 = 93 and the bottom at 456.
TEST_F(RectTransformTest, PlacingAtAScreenPointMovesThePivotThere) {
  RectTransform& container = Element("Container", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -100}});
  RectTransform& control = Element("Control", {{1, 1}, {1, 1}, {0.5f, 0}, {0, 0}, {60, 40}}, &container);
  RectTransformUtility::PlaceAtScreenPoint(control, {123, 456});
  ExpectNear(control.ScreenRect().min, {93, 456}, "min");
  // Equal insets of 50 leave the container's pivot at the screen centre (400, 300), from which the
  // local position is measured.
  ExpectNear(control.localPosition(), {123 - 400, 456 - 300}, "local");
  // The Transform follows, so world-space code sees the same place.
  ExpectNear(glm::vec2(control.transform().localPosition()), {-277, 156}, "transform");
}

TEST_F(RectTransformTest, TransformStaysInStepBothWays) {
  RectTransform& box = Element("Box", {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 50}});
  // The layout pass writes the rectangle into the Transform: 10 - 400 and 20 - 300, since the
  // parent's pivot is the canvas centre and the box hangs from the bottom-left corner.
  canvas->gameObject().scene().System<CanvasSystem>().UpdateLayout();
  ExpectNear(glm::vec2(box.transform().localPosition()), {-390, -280}, "written from the rectangle");
  EXPECT_EQ(canvas->transform().localPosition(), glm::vec3(400, 300, 0));

  // Moving the Transform from outside (as world-control code does) moves the rectangle at
  // once, and the next UI pass folds it into anchoredPosition.
  box.transform().SetLocalPosition({0, 0, 7});
  // Local (0, 0) is the canvas centre. This is read before the next layout pass, so the moved
  // Transform must already count.
  ExpectNear(box.ScreenRect().min, {400, 300}, "moved by the Transform");
  scene->System<CanvasSystem>().UpdateLayout();
  // The anchor is the bottom-left corner, so a pivot at the screen centre is 400 and 300 away from
  // it.
  ExpectNear(box.anchoredPosition, {400, 300}, "folded in");
  // Layout handles x and y; the depth set from outside has to survive it.
  EXPECT_FLOAT_EQ(box.transform().localPosition().z, 7.f);

  // After that, anchoredPosition drives again.
  box.anchoredPosition = {0, 0};
  ExpectNear(box.ScreenRect().min, {0, 0}, "anchoredPosition drives");
  scene->System<CanvasSystem>().UpdateLayout();
  ExpectNear(glm::vec2(box.transform().localPosition()), {-400, -300}, "written back");
}

TEST_F(RectTransformTest, SetSizeWithCurrentAnchorsKeepsTheAnchors) {
  RectTransform& bar = Element("Bar", {{0.25f, 0}, {0.75f, 0}, {0.5f, 0}, {0, 0}, {0, 10}});
  EXPECT_FLOAT_EQ(bar.ScreenRect().width(), 400.f);
  // The anchors span half of the 800 pixels, 400, so a width of 300 is reached with a sizeDelta of
  // 300 - 400 = -100.
  bar.SetSizeWithCurrentAnchors(RectAxis::Horizontal, 300.f);
  EXPECT_FLOAT_EQ(bar.ScreenRect().width(), 300.f);
  EXPECT_FLOAT_EQ(bar.sizeDelta.x, -100.f);
  EXPECT_EQ(bar.anchorMin, glm::vec2(0.25f, 0));
}

// An area is x, y, width and height in pixels, and the anchors are its edges divided by the screen
// size: x 40 with width 720 gives 40 / 800 = 0.05 and 760 / 800 = 0.95.
TEST(SafeAreaAnchors, CoverTheAreaOfTheScreen) {
  struct Case {
    glm::vec4 area;
    glm::vec2 min, max;
  };
  const std::vector<Case> cases = {
      {{0, 0, 800, 600}, {0, 0}, {1, 1}},
      {{40, 0, 720, 600}, {0.05f, 0}, {0.95f, 1}},
      {{0, 30, 800, 540}, {0, 0.05f}, {1, 0.95f}},
  };
  for (const Case& c : cases) {
    const AnchorPair a = RectTransformUtility::AnchorsForScreenArea(c.area, {800, 600});
    EXPECT_NEAR(a.min.x, c.min.x, 1e-6f);
    EXPECT_NEAR(a.min.y, c.min.y, 1e-6f);
    EXPECT_NEAR(a.max.x, c.max.x, 1e-6f);
    EXPECT_NEAR(a.max.y, c.max.y, 1e-6f);
  }
  Application app;
  app.screenSize = {1000, 500};
  // While safeArea has not been set, the anchors span the whole screen.
  const AnchorPair whole = RectTransformUtility::SafeAreaAnchors(app);
  EXPECT_EQ(whole.min, glm::vec2(0, 0));
  EXPECT_EQ(whole.max, glm::vec2(1, 1));
  app.safeArea = {100, 50, 800, 400};
  const AnchorPair inset = RectTransformUtility::SafeAreaAnchors(app);
  EXPECT_EQ(inset.min, glm::vec2(0.1f, 0.1f));
  EXPECT_EQ(inset.max, glm::vec2(0.9f, 0.9f));
}

}  // namespace
}  // namespace shelter::test
