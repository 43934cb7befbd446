/*
 * Checks how an image clamps its fill, finds its sprite and keeps its aspect ratio, and how nested
 * groups combine alpha and input flags. Most tests build objects under the fixture's canvas, write
 * component fields directly and read the computed result at once, without running a frame. Group
 * state is reached in two ways, by climbing from an object through its ancestors and by folding
 * groups from the root down, and both must agree. Table rows reuse the same components, so each
 * row sets every field its result depends on.
 */
#include "UiFixture.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIGroup.h"

#include <limits>

namespace shelter::test {
namespace {

class ImageTest : public UiTest {
 protected:
  // The name matters: the log lines expected below spell out the object's path, 'Canvas/Icon'.
  Image& MakeImage() { return Element("Icon", {}).gameObject().AddComponent<Image>(); }
};

TEST_F(ImageTest, FillAmountClampsToZeroOne) {
  Image& image = MakeImage();
  struct Case {
    float set;
    float expected;
  };
  // NaN compares false with every number, so a plain min/max clamp can let it through; it has to
  // come out as 0.
  const std::vector<Case> cases = {
      {0.f, 0.f}, {0.25f, 0.25f}, {1.f, 1.f}, {1.5f, 1.f}, {-0.2f, 0.f},
      {std::numeric_limits<float>::infinity(), 1.f}, {std::numeric_limits<float>::quiet_NaN(), 0.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    image.SetFillAmount(c.set);
    EXPECT_EQ(image.fillAmount, c.expected);
    // A value written straight into the field still reads clamped.
    image.fillAmount = c.set;
    EXPECT_EQ(image.GetFillAmount(), c.expected);
  }
}

TEST_F(ImageTest, ResolvesSpritesByNameOrIndexAndLogsUnknownOnes) {
  Image& image = MakeImage();
  EXPECT_EQ(image.ResolveSprite(), -1);  // none set
  image.spriteIndex = 4;
  EXPECT_EQ(image.ResolveSprite(), 4);  // no sheet yet: taken on trust

  // The order gives the index: coin is 0 and star is 1, so the index 4 accepted a moment ago is
  // now out of range.
  scene->System<CanvasSystem>().sprites().Set({"coin", "star"});
  LogCapture log;
  // Resolving twice must still leave one log line, since the failure repeats with nothing changed.
  EXPECT_EQ(image.ResolveSprite(), -1);
  EXPECT_EQ(image.ResolveSprite(), -1);
  EXPECT_EQ(log.Count("Image 'Canvas/Icon': unknown sprite index 4 (the sheet has 2)"), 1);

  // With the index back at -1 the name is looked up instead.
  image.spriteIndex = -1;
  image.sprite = "star";
  EXPECT_EQ(image.ResolveSprite(), 1);
  image.sprite = "gem";
  EXPECT_EQ(image.ResolveSprite(), -1);
  image.ResolveSprite();
  EXPECT_EQ(log.Count("Image 'Canvas/Icon': unknown sprite 'gem'"), 1);
  image.sprite = "coin";
  image.spriteIndex = 1;  // the index wins over the name
  // "coin" alone would give 0, so a result of 1 can only come from the index.
  EXPECT_EQ(image.ResolveSprite(), 1);
}

TEST(ImagePreserveAspect, FitsTheLargestCentredRectangle) {
  struct Case {
    Rect area;
    float aspect;
    Rect expected;
  };
  // Rects are min and max corners, and aspect is width over height. In the first row a height of
  // 100 allows a width of 100, and the 200 - 100 left over is split into 50 on each side.
  const std::vector<Case> cases = {
      {{{0, 0}, {200, 100}}, 1.f, {{50, 0}, {150, 100}}},    // wide area, square sprite
      {{{0, 0}, {100, 200}}, 1.f, {{0, 50}, {100, 150}}},    // tall area
      {{{10, 10}, {110, 60}}, 2.f, {{10, 10}, {110, 60}}},   // same aspect
      {{{0, 0}, {100, 100}}, 0.f, {{0, 0}, {100, 100}}},     // unknown aspect: unchanged
  };
  for (const Case& c : cases) {
    const Rect r = Image::PreserveAspectRect(c.area, c.aspect);
    EXPECT_EQ(r, c.expected);
  }
}

class UIGroupTest : public UiTest {};

TEST_F(UIGroupTest, AlphaMultipliesDownTheTree) {
  RectTransform& a = Element("A", {});
  RectTransform& b = Element("B", {}, &a);
  RectTransform& c = Element("C", {}, &b);
  RectTransform& d = Element("D", {}, &c);
  UIGroup& ga = a.gameObject().AddComponent<UIGroup>();
  UIGroup& gc = c.gameObject().AddComponent<UIGroup>();
  Image& image = d.gameObject().AddComponent<Image>();
  image.color = Color(1, 1, 1, 0.8f);
  ga.alpha = 0.5f;
  gc.alpha = 0.5f;
  // B has no group of its own and takes A's 0.5. D lies under both groups, so 0.5 * 0.5 = 0.25,
  // and the image's own 0.8 brings its colour to 0.2.
  EXPECT_FLOAT_EQ(UIGroup::Effective(b.gameObject()).alpha, 0.5f);
  EXPECT_FLOAT_EQ(UIGroup::Effective(d.gameObject()).alpha, 0.25f);
  EXPECT_FLOAT_EQ(image.EffectiveColor().a, 0.2f);

  // C now cuts A off, which leaves C's own 0.5 for D.
  gc.ignoreParentGroups = true;
  EXPECT_FLOAT_EQ(UIGroup::Effective(d.gameObject()).alpha, 0.5f);
  gc.ignoreParentGroups = false;
  gc.SetEnabled(false);  // a disabled group does nothing
  EXPECT_FLOAT_EQ(UIGroup::Effective(d.gameObject()).alpha, 0.5f);
}

TEST_F(UIGroupTest, FlagsAreAndedAndIgnoreParentGroupsStartsAfresh) {
  RectTransform& outer = Element("Outer", {});
  RectTransform& inner = Element("Inner", {}, &outer);
  UIGroup& go = outer.gameObject().AddComponent<UIGroup>();
  UIGroup& gi = inner.gameObject().AddComponent<UIGroup>();
  struct Case {
    bool outerInteractable, outerBlocks, innerInteractable, innerBlocks, innerIgnores;
    bool interactable, blocks;
  };
  // The columns follow Case: outer flags, inner flags, whether the inner group ignores its
  // parents, then the two expected results. In the fifth row both outer flags are false, yet both
  // results are true because the inner group starts afresh. The sixth shows that starting afresh
  // still applies the inner group's own false.
  const std::vector<Case> cases = {
      {true, true, true, true, false, true, true},
      {false, true, true, true, false, false, true},
      {true, false, true, true, false, true, false},
      {true, true, false, false, false, false, false},
      {false, false, true, true, true, true, true},
      {false, false, false, true, true, false, true},
  };
  for (const Case& c : cases) {
    go.interactable = c.outerInteractable;
    go.blocksRaycasts = c.outerBlocks;
    gi.interactable = c.innerInteractable;
    gi.blocksRaycasts = c.innerBlocks;
    gi.ignoreParentGroups = c.innerIgnores;
    const UIGroupState s = UIGroup::Effective(inner.gameObject());
    EXPECT_EQ(s.interactable, c.interactable);
    EXPECT_EQ(s.blocksRaycasts, c.blocks);
    // The walk handed down by the tree visitors agrees with the walk up.
    const UIGroupState down = UIGroupState{}.Then(go).Then(gi);
    EXPECT_EQ(down.interactable, s.interactable);
    EXPECT_EQ(down.blocksRaycasts, s.blocksRaycasts);
  }
}

}  // namespace
}  // namespace shelter::test
