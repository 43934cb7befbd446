#include "UiFixture.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutRebuilder.h"

namespace shelter::test {
namespace {

class LayoutTest : public UiTest {
 protected:
  // A 300x100 row at the bottom left of the screen with three children of given widths.
  HorizontalLayoutGroup& Row(std::initializer_list<float> widths) {
    row = &At("Row", {{0, 0}, {300, 100}});
    HorizontalLayoutGroup& group = row->gameObject().AddComponent<HorizontalLayoutGroup>();
    int i = 0;
    for (const float w : widths) children.push_back(&Element("C" + std::to_string(i++), {{}, {}, {}, {}, {w, 20}}, row));
    return group;
  }
  std::vector<float> Lefts() {
    std::vector<float> out;
    for (auto* c : children) out.push_back(c->ScreenRect().min.x);
    return out;
  }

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
    EXPECT_FLOAT_EQ(children[0]->ScreenRect().width(), 50.f);
  }
  EXPECT_EQ(group.PreferredSize(), glm::vec2(130, 36));
}

TEST_F(LayoutTest, InactiveChildrenTakeNoSpace) {
  HorizontalLayoutGroup& group = Row({50, 30, 20});
  group.spacing = 10;
  children[1]->gameObject().SetActive(false);
  LayoutRebuilder::ForceRebuildLayoutImmediate(*row);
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
  EXPECT_FLOAT_EQ(children[1]->ScreenRect().min.x, 50.f);
}

}  // namespace
}  // namespace shelter::test
