#include "HeroWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <vector>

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

// A touchable that tells the Location its reach, from a fixed point or from its live
// position, as junk and activators do; it counts how often it is asked.
class Reaching final : public Component, public ITouchInteractiveObject, public ITouchReach {
 public:
  float reach = 2.f;
  bool available = true;
  bool fixed = false;
  glm::vec3 registeredAt{0.f};
  int asks = 0;

  glm::vec3 Point() const { return fixed ? registeredAt : transform().position(); }
  float Distance(Hero& hero) override { return glm::distance(hero.transform().position(), Point()); }
  bool IsAvailable(Hero& hero) override {
    ++asks;
    return available && Distance(hero) < reach;
  }
  void OnTouch(Hero&) override {}
  void OnUnTouch() override {}
  TouchArea GetTouchArea() const override { return {fixed ? nullptr : &transform(), registeredAt, reach}; }
};

// What the registry must answer: every registered object weighed in registration order.
ITouchInteractiveObject* Linear(const std::vector<ITouchInteractiveObject*>& list, Hero& hero) {
  ITouchInteractiveObject* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (ITouchInteractiveObject* o : list) {
    if (!o || !o->IsAvailable(hero)) continue;
    const float d = o->Distance(hero);
    if (d < bestDistance) {
      best = o;
      bestDistance = d;
    }
  }
  return best;
}

TEST_F(LocationTest, NearestChoiceMatchesWeighingEveryObjectAsThingsMoveAndComeAndGo) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> coordinate(-30.f, 30.f);
  std::uniform_real_distribution<float> unit(0.f, 1.f);
  std::vector<Reaching*> objects;
  std::vector<ITouchInteractiveObject*> registered;  // the reference list, in order
  auto add = [&](Reaching& r) {
    location->AddTouchInteractiveObject(&r);
    registered.push_back(&r);
  };
  for (int i = 0; i < 400; ++i) {
    GameObject& o = scene.CreateObject("R" + std::to_string(i));
    // Snapped to a half-unit lattice, so equal distances (ties) are common.
    o.transform().SetPosition({std::round(coordinate(random) * 2.f) / 2.f, 0.f, std::round(coordinate(random) * 2.f) / 2.f});
    auto& r = o.AddComponent<Reaching>();
    r.reach = 0.5f + 3.f * unit(random);
    r.fixed = i % 3 == 0;
    r.registeredAt = o.transform().position();
    objects.push_back(&r);
    add(r);
    if (i % 50 == 0) add(r);  // registered twice
  }
  FixedDistance everywhere(25.f);  // no reach: weighed wherever the hero is
  location->AddTouchInteractiveObject(&everywhere);
  registered.push_back(&everywhere);

  int chosen = 0;
  for (int step = 0; step < 600; ++step) {
    hero->transform().SetPosition({std::round(coordinate(random) * 2.f) / 2.f, 0.f, std::round(coordinate(random) * 2.f) / 2.f});
    Reaching& some = *objects[random() % objects.size()];
    switch (step % 4) {
      case 0:  // a moving object moves (a fixed one keeps its registered point)
        some.transform().SetPosition(hero->transform().position() + glm::vec3(unit(random), 0.f, unit(random)));
        break;
      case 1:
        some.available = !some.available;
        break;
      case 2: {  // removed (its first registration) and added again at the end
        const auto it = std::find(registered.begin(), registered.end(), &some);
        if (it == registered.end()) break;
        ASSERT_TRUE(location->RemoveTouchInteractiveObject(&some));
        registered.erase(it);
        some.registeredAt = some.transform().position();
        if (step % 8 == 2) add(some);
        break;
      }
      default:
        break;
    }
    ITouchInteractiveObject* expected = Linear(registered, *hero);
    ASSERT_EQ(location->GetPreferTouchInteractiveObject(*hero), expected) << "step " << step;
    if (expected != &everywhere) ++chosen;
  }
  EXPECT_GT(chosen, 100);  // the walk did meet objects in reach, not only the fallback

  std::vector<ITouchInteractiveObject*> listed;
  for (ITouchInteractiveObject* o : location->TouchInteractiveObjects())
    if (o) listed.push_back(o);
  EXPECT_EQ(listed, registered);
}

TEST_F(LocationTest, ObjectsThatTellTheirReachAreAskedOnlyNearTheHero) {
  GameObject& o = scene.CreateObject("Far");
  o.transform().SetPosition({20.f, 0.f, 0.f});
  auto& far = o.AddComponent<Reaching>();
  far.reach = 1.f;
  location->AddTouchInteractiveObject(&far);
  EXPECT_EQ(location->GetPreferTouchInteractiveObject(*hero), nullptr);
  EXPECT_EQ(far.asks, 0);
  hero->transform().SetPosition({19.5f, 0.f, 0.f});
  EXPECT_EQ(location->GetPreferTouchInteractiveObject(*hero), &far);
  EXPECT_EQ(far.asks, 1);
  // It follows its object: moved next to the hero's old spot, it is found there.
  o.transform().SetPosition({0.f, 0.f, 0.5f});
  hero->transform().SetPosition({0.f, 0.f, 0.f});
  EXPECT_EQ(location->GetPreferTouchInteractiveObject(*hero), &far);
  // Also when it moves with a parent.
  GameObject& carrier = scene.CreateObject("Carrier");
  o.transform().SetParent(&carrier.transform());
  carrier.transform().SetPosition({40.f, 0.f, 0.f});
  EXPECT_EQ(location->GetPreferTouchInteractiveObject(*hero), nullptr);
  hero->transform().SetPosition({40.f, 0.f, 0.f});
  EXPECT_EQ(location->GetPreferTouchInteractiveObject(*hero), &far);
}

}  // namespace
}  // namespace shelter::game
