#include "HeroWorld.h"

#include <gtest/gtest.h>

#include <limits>

namespace shelter::game {
namespace {

using testing::Touchable;

// A touchable with a distance of its own choosing, for the values no position gives.
class FixedDistance final : public ITouchInteractiveObject {
 public:
  explicit FixedDistance(float d) : distance(d) {}
  float Distance(Hero&) override { return distance; }
  bool IsAvailable(Hero&) override { return true; }
  void OnTouch(Hero&) override {}
  void OnUnTouch() override {}
  float distance;
};

class LocationTest : public ::testing::Test {
 protected:
  LocationTest() {
    hero = &scene.CreateObject("Hero").AddComponent<Hero>();
    location = &scene.CreateObject("Location").AddComponent<Location>();
  }
  Touchable& At(float x, float reach) {
    GameObject& o = scene.CreateObject("T");
    o.transform().SetPosition({x, 0.f, 0.f});
    Touchable& t = o.AddComponent<Touchable>();
    t.reach = reach;
    return t;
  }

  Application app;
  Scene scene{app};
  Hero* hero = nullptr;
  Location* location = nullptr;
};

TEST_F(LocationTest, PrefersTheNearestAvailableObject) {
  Touchable& far = At(1.5f, 2.f);
  Touchable& exactlyAtReach = At(1.f, 1.f);  // closer, but reach is exclusive
  Touchable& refused = At(0.5f, 2.f);
  refused.available = false;
  Touchable& near = At(1.2f, 2.f);
  for (Touchable* t : {&far, &exactlyAtReach, &refused, &near}) location->AddTouchInteractiveObject(t);

  EXPECT_EQ(location->GetPreferTouchInteractiveObject(*hero), &near);
  EXPECT_EQ(refused.distanceAsks, 0);  // distance is asked of available objects only
  EXPECT_EQ(exactlyAtReach.distanceAsks, 0);

  EXPECT_TRUE(location->RemoveTouchInteractiveObject(&near));
  EXPECT_EQ(location->GetPreferTouchInteractiveObject(*hero), &far);
  EXPECT_FALSE(location->RemoveTouchInteractiveObject(&near));
}

TEST_F(LocationTest, TiesGoToTheFirstRegisteredAndOddDistancesNeverWin) {
  FixedDistance first(1.f), second(1.f), huge(std::numeric_limits<float>::max()),
      nan(std::numeric_limits<float>::quiet_NaN());
  location->AddTouchInteractiveObject(&huge);
  location->AddTouchInteractiveObject(&nan);
  EXPECT_EQ(location->GetPreferTouchInteractiveObject(*hero), nullptr);
  location->AddTouchInteractiveObject(&first);
  location->AddTouchInteractiveObject(&second);
  EXPECT_EQ(location->GetPreferTouchInteractiveObject(*hero), &first);
}

TEST_F(LocationTest, DuplicatesAreListedAndRemovedOneAtATime) {
  FixedDistance a(1.f);
  location->AddTouchInteractiveObject(&a);
  location->AddTouchInteractiveObject(&a);
  EXPECT_EQ(location->TouchInteractiveObjects().size(), 2u);
  EXPECT_TRUE(location->RemoveTouchInteractiveObject(&a));
  EXPECT_EQ(location->GetPreferTouchInteractiveObject(*hero), &a);
  EXPECT_TRUE(location->RemoveTouchInteractiveObject(&a));
  EXPECT_EQ(location->GetPreferTouchInteractiveObject(*hero), nullptr);
}

}  // namespace
}  // namespace shelter::game
