/*
 * Checks where horizontal groups and content size fitters put elements, and when a canvas decides
 * to lay itself out again. The first fixture builds a plain row and mostly forces a rebuild before
 * reading screen rectangles. The second builds a small HUD and runs whole frames, comparing the
 * canvas system's layout counter before and after a change. Results are valid only after a rebuild
 * or a frame, since changing a field does not move anything by itself. Text widths rely on 10
 * pixels per character at font size 20.
 */
#include "UiFixture.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutRebuilder.h"

#include <functional>

namespace shelter::test {
namespace {

class LayoutTest : public UiTest {
 protected:
  // A 300x100 row at the bottom left of the screen with three children of given widths.
  HorizontalLayoutGroup& Row(std::initializer_list<float> widths) {
    // Meant to be called once per test: row is replaced, but children keeps growing. Zero anchors
    // make the last pair the child's actual size, w by 20.
    row = &At("Row", {{0, 0}, {300, 100}});
    HorizontalLayoutGroup& group = row->gameObject().AddComponent<HorizontalLayoutGroup>();
    int i = 0;
    for (const float w : widths) children.push_back(&Element("C" + std::to_string(i++), {{}, {}, {}, {}, {w, 20}}, row));
    return group;
  }
  std::vector<float> Lefts() {
    std::vector<float> out;
    // Follows creation order, which is also the order in which the group places the children.
    for (auto* c : children) out.push_back(c->ScreenRect().min.x);
    return out;
  }

  // Plain pointers to objects in the fixture's scene; nothing here owns or frees them.
  RectTransform* row = nullptr;
  std::vector<RectTransform*> children;
};

TEST_F(LayoutTest, HorizontalGroupLinesChildrenUp) {
  HorizontalLayoutGroup& group = Row({50, 30, 20});
  group.spacing = 10;
  group.padding = {5, 5, 8, 8};
  struct Case {
    TextAnchor alignment;
    std::vector<float> lefts;
    float bottom;  // of the first child
  };
  // Content: 50 + 30 + 20 + 2 * 10 = 120, plus 10 of padding; 170 free across.
  const std::vector<Case> cases = {
      {TextAnchor::UpperLeft, {5, 65, 105}, 100 - 8 - 20},
      {TextAnchor::MiddleCenter, {90, 150, 190}, 40},
      {TextAnchor::LowerRight, {175, 235, 275}, 8},
  };
  for (const Case& c : cases) {
    group.childAlignment = c.alignment;
    LayoutRebuilder::ForceRebuildLayoutImmediate(*row);
    EXPECT_EQ(Lefts(), c.lefts);
    EXPECT_FLOAT_EQ(children[0]->ScreenRect().min.y, c.bottom);
    // The group moves its children but leaves their widths alone here, as control over child width
    // was not switched on.
    EXPECT_FLOAT_EQ(children[0]->ScreenRect().width(), 50.f);
  }
  // Content plus padding, whatever the row's real 300x100 size: 120 + 10 across and 20 + 16 up.
  EXPECT_EQ(group.PreferredSize(), glm::vec2(130, 36));
}

TEST_F(LayoutTest, InactiveChildrenTakeNoSpace) {
  HorizontalLayoutGroup& group = Row({50, 30, 20});
  group.spacing = 10;
  children[1]->gameObject().SetActive(false);
  LayoutRebuilder::ForceRebuildLayoutImmediate(*row);
  // Both the hidden child's width and its gap are gone: 50 + 10 = 60, where it would be 100 with
  // the child shown.
  EXPECT_FLOAT_EQ(children[2]->ScreenRect().min.x, 60.f);
}

TEST_F(LayoutTest, LabelFitsItsTextAndTheRowFollows) {
  HorizontalLayoutGroup& group = Row({40, 40});
  group.spacing = 4;
  // The first child is a counter label that grows with its text.
  Label& label = children[0]->gameObject().AddComponent<Label>();
  label.fontSize = 20;
  children[0]->gameObject().AddComponent<ContentSizeFitter>().horizontalFit = FitMode::PreferredSize;
  label.SetText("12");
  LayoutRebuilder::ForceRebuildLayoutImmediate(*row);
  // Two characters at 10 pixels each. The neighbour then starts at 20 + 4 = 24, which needs the
  // fitter's new width to be known before the group places the row.
  EXPECT_FLOAT_EQ(children[0]->ScreenRect().width(), 20.f);
  EXPECT_FLOAT_EQ(children[1]->ScreenRect().min.x, 24.f);

  label.SetText("12345");
  scene->Frame(1.f / 60.f);  // the UI pass of a frame does the same
  EXPECT_FLOAT_EQ(children[0]->ScreenRect().width(), 50.f);
  EXPECT_FLOAT_EQ(children[1]->ScreenRect().min.x, 54.f);
  // And the Transforms are in step with the new places.
  EXPECT_FLOAT_EQ(children[1]->transform().localPosition().x, children[1]->localPosition().x);
}

TEST_F(LayoutTest, LayoutWinsOverAnOutsideMoveOfALaidOutChild) {
  HorizontalLayoutGroup& group = Row({50, 50});
  (void)group;
  LayoutRebuilder::ForceRebuildLayoutImmediate(*row);
  children[1]->transform().SetLocalPosition({999, 999, 0});
  LayoutRebuilder::ForceRebuildLayoutImmediate(*row);
  // The group has no spacing set, so the second child belongs right after the first one's 50
  // pixels, and the outside position is overwritten.
  EXPECT_FLOAT_EQ(children[1]->ScreenRect().min.x, 50.f);
}


// A HUD corner as the game builds one: a safe area, a row (group and fitter) holding an
// icon and a counter label that fits its text.
class LayoutPassTest : public UiTest {
 protected:
  // The safe area stretches over its whole parent, and the row hangs from its top left corner by a
  // matching anchor and pivot. The group sizes the label to its text, and the row's fitter then
  // wraps the result, so the row's starting width of 100 does not last. Icon and label become
  // children 0 and 1, which later code relies on.
  LayoutPassTest() {
    safeArea = &Element("SafeArea", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    row = &Element("Row", {{0, 1}, {0, 1}, {0, 1}, {10, -10}, {100, 40}}, safeArea);
    auto& group = row->gameObject().AddComponent<HorizontalLayoutGroup>();
    group.spacing = 4;
    group.childControlWidth = true;
    row->gameObject().AddComponent<ContentSizeFitter>().horizontalFit = FitMode::PreferredSize;
    icon = &Element("Icon", {{}, {}, {}, {}, {40, 40}}, row);
    count = &Element("Count", {{}, {}, {}, {}, {40, 40}}, row);
    label = &count->gameObject().AddComponent<Label>();
    label->fontSize = 20;
    label->SetText("0");
  }
  // A running total, so tests compare two readings rather than expect a fixed number.
  std::uint64_t Layouts() const { return scene->System<CanvasSystem>().layoutCount(); }

  RectTransform* safeArea = nullptr;
  RectTransform* row = nullptr;
  RectTransform* icon = nullptr;
  RectTransform* count = nullptr;
  Label* label = nullptr;
};

TEST_F(LayoutPassTest, ACanvasIsLaidOutAgainOnlyWhenSomethingItsLayoutReadsChanged) {
  // The first frame does the initial layout; the count taken after it is the baseline for the
  // steady frames.
  scene->Frame(1.f / 60.f);
  ASSERT_GE(Layouts(), 1u);
  const std::uint64_t first = Layouts();
  for (int i = 0; i < 10; ++i) scene->Frame(1.f / 60.f);
  EXPECT_EQ(Layouts(), first) << "a steady HUD is not laid out again";

  struct Case {
    const char* change;
    std::function<void()> apply;
  };
  // The changes run in order on one scene and pile up, so each must differ from the state the
  // earlier ones left. Showing the icon, for instance, is a change only because the row before hid
  // it.
  const std::vector<Case> cases = {
      {"a label's text", [&] { label->SetText("12345"); }},
      {"a label's font size", [&] { label->fontSize = 30; }},
      {"an element's size", [&] { icon->sizeDelta = {60, 60}; }},
      {"an element's anchored position", [&] { row->anchoredPosition = {20, -20}; }},
      {"a Transform moved from outside", [&] { icon->transform().SetLocalPosition({5, 5, 0}); }},
      {"a Transform scaled (a pulse)", [&] { icon->transform().SetLocalScale({1.2f, 1.2f, 1.f}); }},
      {"an element hidden", [&] { icon->gameObject().SetActive(false); }},
      {"an element shown", [&] { icon->gameObject().SetActive(true); }},
      {"a group's spacing", [&] { row->GetComponent<HorizontalLayoutGroup>()->spacing = 8; }},
      {"a fitter switched off", [&] { row->GetComponent<ContentSizeFitter>()->SetEnabled(false); }},
      {"the window size", [&] { app.screenSize = {1024, 768}; }},
      {"the safe area", [&] { app.safeArea = {0, 0, 1000, 768}; }},
      {"a new element", [&] { Element("Badge", {{}, {}, {}, {}, {10, 10}}, row); }},
  };
  for (const Case& c : cases) {
    const std::uint64_t before = Layouts();
    c.apply();
    scene->Frame(1.f / 60.f);
    EXPECT_EQ(Layouts(), before + 1) << c.change << " lays the canvas out again";
    // Layout writes sizes and Transforms itself. These extra frames would raise the count if those
    // writes were taken for new changes.
    scene->Frame(1.f / 60.f);
    scene->Frame(1.f / 60.f);
    EXPECT_EQ(Layouts(), before + 1) << "and then it is steady again after " << c.change;
  }
}

TEST_F(LayoutPassTest, AChangedLabelMovesItsNeighboursInThatFrame) {
  Element("Badge", {{}, {}, {}, {}, {10, 10}}, row);
  // Child 2 is the badge, after the icon and the label. With "0" as text it starts 40 + 4 + 10 + 4
  // = 58 pixels from the row's left edge.
  RectTransform& badge = *row->gameObject().child(2).GetComponent<RectTransform>();
  scene->Frame(1.f / 60.f);
  const float left = badge.ScreenRect().min.x;
  for (int i = 0; i < 3; ++i) scene->Frame(1.f / 60.f);
  EXPECT_FLOAT_EQ(badge.ScreenRect().min.x, left);
  label->SetText("1000");  // three characters more, 10 pixels each at font size 20
  scene->Frame(1.f / 60.f);
  EXPECT_FLOAT_EQ(badge.ScreenRect().min.x, left + 30.f);
  EXPECT_FLOAT_EQ(row->ScreenRect().width(), 40.f + 4.f + 40.f + 4.f + 10.f) << "the row's fitter grew with it";
  // Objects coming and going elsewhere leave the canvas alone.
  const std::uint64_t before = Layouts();
  // Created outside the canvas, so neither its arrival nor its removal may raise the layout count.
  GameObject& elsewhere = scene->CreateObject("Elsewhere");
  scene->Frame(1.f / 60.f);
  scene->Destroy(elsewhere);
  scene->Frame(1.f / 60.f);
  scene->Frame(1.f / 60.f);
  EXPECT_EQ(Layouts(), before);
}

}  // namespace
}  // namespace shelter::test
