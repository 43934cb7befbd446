// Paths below an object with many children are looked up through an index of its
// children's names; the answer must stay the one a walk of the children gives.
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <string>

namespace shelter {
namespace {

class ManyChildrenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    group = &scene.CreateObject("Junk");
    for (int i = 0; i < 100; ++i) scene.CreateObject("Junk " + std::to_string(i), group);
  }

  Application app;
  Scene scene{app};
  GameObject* group = nullptr;
};

TEST_F(ManyChildrenTest, FindFollowsAddsRenamesMovesAndDestroys) {
  EXPECT_EQ(scene.Find("Junk/Junk 42"), &group->child(42));
  EXPECT_EQ(scene.Find("Junk/Junk 100"), nullptr);

  GameObject& added = scene.CreateObject("Junk 100", group);
  EXPECT_EQ(scene.Find("Junk/Junk 100"), &added);

  group->child(7).SetName("Renamed");
  EXPECT_EQ(scene.Find("Junk/Junk 7"), nullptr);
  EXPECT_EQ(scene.Find("Junk/Renamed"), &group->child(7));

  GameObject& moved = group->child(8);
  moved.transform().SetParent(nullptr);
  EXPECT_EQ(scene.Find("Junk/Junk 8"), nullptr);
  moved.transform().SetParent(&group->transform());
  EXPECT_EQ(scene.Find("Junk/Junk 8"), &moved);

  scene.DestroyImmediate(group->child(0));
  EXPECT_EQ(scene.Find("Junk/Junk 0"), nullptr);
  EXPECT_EQ(scene.Find("Junk/Junk 1"), &group->child(0));
}

TEST_F(ManyChildrenTest, RepeatedNamesAreTriedInChildOrder) {
  // Two children named alike: the path continues into the first one that holds the rest.
  GameObject& firstTwin = scene.CreateObject("Twin", group);
  GameObject& secondTwin = scene.CreateObject("Twin", group);
  GameObject& inner = scene.CreateObject("Inner", &secondTwin);
  EXPECT_EQ(scene.Find("Junk/Twin"), &firstTwin);
  EXPECT_EQ(scene.Find("Junk/Twin/Inner"), &inner);

  // Reordered, the other twin comes first.
  secondTwin.transform().SetSiblingIndex(0);
  EXPECT_EQ(scene.Find("Junk/Twin"), &secondTwin);

  // Destroyed, it is gone from the index too.
  scene.Destroy(secondTwin);
  scene.Frame(0.f);
  EXPECT_EQ(scene.Find("Junk/Twin"), &firstTwin);
  EXPECT_EQ(scene.Find("Junk/Twin/Inner"), nullptr);
}

}  // namespace
}  // namespace shelter
