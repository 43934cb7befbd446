/*
 * Checks a place where the player buys a building: when it is offered, what a purchase does and in
 * what order, and what survives a restart. Start sets up one place beside the hero, Pay puts money
 * into the inventory, and the frames after that let the activator fade the control in, so
 * Control() is null until a frame has run with the place available. A tap or a direct Purchase
 * builds first and pays afterwards, and the money change then refreshes the button. The place's
 * parts belong to the scene, so use them only after Start and before the teardown.
 */
#include "engine/core/Log.h"
#include "game/buildings/BuildingTestWorld.h"
#include "game/junk/JunkZone.h"
#include "game/levels/GameLevel.h"
#include "game/persistence/SaveHolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace shelter::game {
namespace {

using testing::AddControlsContainer;
using testing::BuildingWorld;
using testing::PlaceParts;
using testing::TempFolder;

// A zone whose content the test decides.
class StandInZone final : public JunkZone {
 public:
  bool clean = false;
  int asks = 0;
  void Clean() {
    // Set before MarkAsClean, so a check made from inside that call already gets the new answer.
    clean = true;
    MarkAsClean();
  }

 protected:
  bool CheckClean() override {
    ++asks;
    return clean;
  }
};

class SingleBuildingPlaceTest : public ::testing::Test {
 protected:
  // Three frames of 0.1 s make up the activator's 0.3 s fade, hence the many waits of three
  // frames.
  SingleBuildingPlaceTest() { world.dt = 0.1f; }

  // One place next to the hero (the activator's reach is 3).
  void Start(int price, const std::function<void(BuildingWorld&, PlaceParts&)>& fill = {}) {
    world.Start([&](testing::JunkWorld&) {
      world.container = &AddControlsContainer(*world.scene);
      parts = world.AddPlace("Kennel", {1.f, 0.f, 0.f}, price);
      // Runs last, when the place and its parts exist, so a test can subscribe or change settings
      // before it runs a frame.
      if (fill) fill(world, parts);
    });
  }
  // Null before the control is shown and after it is handed back. BuyButton needs it to be there,
  // so assert on Control first.
  BuyBuildingUIControl* Control() const { return parts.place->UiControl(); }
  Button& BuyButton() const { return *Control()->buyButton; }

  TempFolder folder{"single-place"};
  BuildingWorld world{folder.path()};
  PlaceParts parts;
};

TEST_F(SingleBuildingPlaceTest, APriceEqualToTheCountIsBoughtAndLeavesZero) {
  Start(250);
  world.Pay(250);
  world.Frames(3);
  ASSERT_NE(Control(), nullptr);
  EXPECT_TRUE(Control()->IsVisibly());
  EXPECT_TRUE(BuyButton().IsInteractable());
  EXPECT_EQ(Control()->buildingNameText->text, "Kennel");
  EXPECT_EQ(Control()->buyButtonText->text, "250");
  EXPECT_FALSE(parts.building->gameObject().activeSelf());
  EXPECT_TRUE(parts.ruin->activeSelf());

  BuyButton().Click();
  EXPECT_TRUE(parts.building->IsBuilt());
  EXPECT_EQ(world.Money(), 0);
  EXPECT_TRUE(parts.building->gameObject().activeSelf());
  EXPECT_FALSE(parts.ruin->activeSelf());
  // The money change refreshed the still-present control.
  EXPECT_FALSE(BuyButton().IsInteractable());
  ASSERT_FALSE(world.recorder.played().empty());
  EXPECT_EQ(world.recorder.played().back().kind, HapticKind::SoftImpact);

  // No longer available: the control fades out and is handed back though the hero stays.
  EXPECT_FALSE(parts.place->IsAvailable());
  world.Frames(3);
  EXPECT_EQ(Control(), nullptr);
  EXPECT_EQ(world.container->gameObject().childCount(), 0u);
}

// Against the price of 250 the money goes 100, 249, 250, 249, and the button is on only at 250. It
// changes inside the call that moves the money; no frame has to run.
TEST_F(SingleBuildingPlaceTest, TheButtonFollowsTheMoneyWhileShown) {
  Start(250);
  world.Pay(100);
  world.Frames(3);
  ASSERT_NE(Control(), nullptr);
  EXPECT_FALSE(BuyButton().IsInteractable());
  BuyButton().Click();  // a tap on a disabled button buys nothing
  EXPECT_FALSE(parts.building->IsBuilt());

  world.Pay(149);
  EXPECT_FALSE(BuyButton().IsInteractable());
  world.Pay(1);
  EXPECT_TRUE(BuyButton().IsInteractable());
  world.profile().Inventory().GetItem(0, 1);
  EXPECT_FALSE(BuyButton().IsInteractable());
  // Another resource changes nothing about the price's cover.
  world.profile().Inventory().AddItem(3, 1000);
  EXPECT_FALSE(BuyButton().IsInteractable());
}

// The callback on Built records the money at that moment: still the full 40, though 0 remains once
// Purchase returns. The single entry also shows that the second Purchase did not build again.
TEST_F(SingleBuildingPlaceTest, ThePlaceIsBuiltBeforeThePriceIsTaken) {
  std::vector<int> moneyAtBuilt;
  Start(40, [&](BuildingWorld& w, PlaceParts& p) {
    p.building->Built.Add(CallbackKey::Tag(&moneyAtBuilt), [&] { moneyAtBuilt.push_back(w.Money()); });
  });
  world.Pay(40);
  world.Frame();
  parts.place->Purchase();
  parts.place->Purchase();  // already built: nothing more is built or paid
  EXPECT_EQ(moneyAtBuilt, std::vector<int>{40});
  EXPECT_EQ(world.Money(), 0);
}

// The level holds just this place, so building it completes the level at once. Listeners of
// OnComplete run before the price comes off and must not count on the money being reduced already.
TEST_F(SingleBuildingPlaceTest, BuyingALevelsLastOpenPlaceCompletesTheLevelBeforeThePriceIsTaken) {
  GameLevel* level = nullptr;
  std::vector<int> moneyAtComplete;
  Start(40, [&](BuildingWorld& w, PlaceParts& p) {
    level = &w.scene->CreateObject("Level 1").AddComponent<GameLevel>();
    level->LevelIndex = 1;
    level->buildings = {p.place};
    level->OnComplete.Add(CallbackKey::Tag(&moneyAtComplete), [&] { moneyAtComplete.push_back(w.Money()); });
  });
  world.Pay(40);
  world.Frames(3);
  EXPECT_FALSE(level->IsComplete());
  ASSERT_NE(Control(), nullptr);
  BuyButton().Click();
  EXPECT_TRUE(level->IsComplete());
  EXPECT_EQ(moneyAtComplete, std::vector<int>{40});  // completed inside the tap, still unpaid
  EXPECT_EQ(world.Money(), 0);
}

// Built marks the change from not built to built, not the call: the first Build raises it, a
// repeated one and Disassemble do not, and a Build after Disassemble does again.
TEST_F(SingleBuildingPlaceTest, BuildTwiceRaisesBuiltOnceAndDisassembleRaisesNothing) {
  int built = 0;
  Start(10, [&](BuildingWorld&, PlaceParts& p) { p.building->Built.Add(CallbackKey::Tag(&built), [&] { ++built; }); });
  world.Frame();
  parts.building->Build();
  // Saved between the two builds, so the record read below comes from the first one.
  world.Resolve<SaveHolder>().ForceSave();
  parts.building->Build();
  EXPECT_EQ(built, 1);
  const auto record = world.Resolve<SaveHolder>().Store()->GetSaveData<Building::BuildingState>("area", "Kennel");
  ASSERT_TRUE(record.has_value());
  EXPECT_TRUE(record->IsBuilt);

  parts.building->Disassemble();
  EXPECT_EQ(built, 1);
  EXPECT_FALSE(parts.building->IsBuilt());
  EXPECT_FALSE(parts.building->gameObject().activeSelf());
  EXPECT_TRUE(parts.ruin->activeSelf());
  parts.building->Build();
  EXPECT_EQ(built, 2);  // from not built to built again
}

// The first three flags set up the place, the last two are the expected results. zoneAsked reveals
// the order of the checks, which available alone cannot show.
struct AvailabilityCase {
  const char* name;
  bool requiredBuilt;
  bool zoneClean;
  bool built;
  bool available;
  bool zoneAsked;
};

class PlaceAvailabilityTest : public SingleBuildingPlaceTest,
                              public ::testing::WithParamInterface<AvailabilityCase> {};

// The first refusal ends the checks. In RequiredMissing the zone is never asked; in AlreadyBuilt
// it is asked and agrees before the building itself refuses. With a price of 0 and 1000 in hand,
// money plays no part.
TEST_P(PlaceAvailabilityTest, RequiredBuildingsThenZoneThenBuilding) {
  const AvailabilityCase& c = GetParam();
  PlaceParts other;
  StandInZone* zone = nullptr;
  Start(0, [&](BuildingWorld& w, PlaceParts& p) {
    // Far outside the hero's reach, so its own control does not compete with the tested one.
    other = w.AddPlace("Fence", {50.f, 0.f, 0.f}, 0);
    p.place->requireBuildings = {other.building};
    zone = &w.scene->CreateObject("Zone").AddComponent<StandInZone>();
    zone->clean = c.zoneClean;
    p.place->junkZone = zone;
    // DefaultStay gives a building that already stands, without a tap or a payment.
    p.place->DefaultStay = c.built;
    other.place->DefaultStay = c.requiredBuilt;
  });
  world.Pay(1000);
  world.Frames(3);
  EXPECT_EQ(parts.place->IsAvailable(), c.available);
  EXPECT_EQ(Control() != nullptr, c.available);
  EXPECT_EQ(zone->asks > 0, c.zoneAsked);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlaceAvailabilityTest,
    ::testing::Values(AvailabilityCase{"Offered", true, true, false, true, true},
                      AvailabilityCase{"RequiredMissing", false, true, false, false, false},
                      AvailabilityCase{"RequiredMissingZoneDirty", false, false, false, false, false},
                      AvailabilityCase{"ZoneDirty", true, false, false, false, true},
                      AvailabilityCase{"AlreadyBuilt", true, true, true, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The price of 5 is not paid in: a control is offered whether or not the money covers it. Five
// frames are longer than a fade, so the null control shows that the dirty zone holds it back.
TEST_F(SingleBuildingPlaceTest, ACleanedZoneLetsTheControlFadeIn) {
  StandInZone* zone = nullptr;
  Start(5, [&](BuildingWorld& w, PlaceParts& p) {
    zone = &w.scene->CreateObject("Zone").AddComponent<StandInZone>();
    p.place->junkZone = zone;
  });
  world.Frames(5);
  EXPECT_EQ(Control(), nullptr);
  zone->Clean();
  world.Frame();
  ASSERT_NE(Control(), nullptr);
  world.Frames(2);
  EXPECT_TRUE(Control()->IsVisibly());
  EXPECT_EQ(parts.activator->VisibilityUI(), 1.f);
}

// A building that stands by default goes through the same change as a bought one: Built is raised
// once, the ruin gives way and the state reaches the save.
TEST_F(SingleBuildingPlaceTest, ADefaultStayBuildingStandsFromTheFirstFrameAndIsSaved) {
  int built = 0;
  Start(10, [&](BuildingWorld&, PlaceParts& p) {
    p.place->DefaultStay = true;
    p.building->Built.Add(CallbackKey::Tag(&built), [&] { ++built; });
  });
  world.Frame();
  EXPECT_EQ(built, 1);
  EXPECT_TRUE(parts.building->gameObject().activeSelf());
  EXPECT_FALSE(parts.ruin->activeSelf());
  world.Resolve<SaveHolder>().ForceSave();
  EXPECT_TRUE(world.Resolve<SaveHolder>().Store()->GetSaveData<Building::BuildingState>("area", "Kennel")->IsBuilt);
}

// Two worlds use one folder in turn, the first being destroyed before the second opens it. Loading
// a built building is no change from not built to built, so Built stays silent, and of the 50 paid
// in, 50 - 30 = 20 are found again.
TEST(SingleBuildingPlaceRestartTest, ABoughtBuildingStandsAtOnceAndItsPlaceOffersNothing) {
  TempFolder folder("single-place-restart");
  {
    BuildingWorld first(folder.path());
    PlaceParts parts;
    first.Start([&](testing::JunkWorld&) {
      first.container = &AddControlsContainer(*first.scene);
      parts = first.AddPlace("Kennel", {1.f, 0.f, 0.f}, 30);
    });
    first.Pay(50);
    first.Frame();
    parts.place->Purchase();
    first.QuitAndTearDown();
  }
  BuildingWorld second(folder.path());
  second.dt = 0.1f;
  PlaceParts parts;
  int built = 0;
  second.Start([&](testing::JunkWorld&) {
    second.container = &AddControlsContainer(*second.scene);
    parts = second.AddPlace("Kennel", {1.f, 0.f, 0.f}, 30);
    parts.building->Built.Add(CallbackKey::Tag(&built), [&] { ++built; });
  });
  EXPECT_TRUE(parts.building->IsBuilt());  // read when the handler was created
  second.Frame();
  EXPECT_TRUE(parts.building->gameObject().activeSelf());
  EXPECT_FALSE(parts.ruin->activeSelf());
  EXPECT_EQ(built, 0);
  EXPECT_EQ(second.Money(), 20);
  second.Frames(5);
  EXPECT_FALSE(parts.place->IsAvailable());
  EXPECT_EQ(parts.place->UiControl(), nullptr);
}

TEST_F(SingleBuildingPlaceTest, ThePlaceStopsListeningToTheInventoryWhileDisabled) {
  Start(20);
  world.Frames(3);
  ASSERT_NE(Control(), nullptr);
  EXPECT_FALSE(BuyButton().IsInteractable());
  parts.place->SetEnabled(false);
  world.Pay(20);
  EXPECT_FALSE(BuyButton().IsInteractable());
  parts.place->SetEnabled(true);
  // Adds nothing to the 20 already there: the button turns on for the money that came in while the
  // place was not listening.
  world.Pay(0);
  EXPECT_TRUE(BuyButton().IsInteractable());
}

}  // namespace
}  // namespace shelter::game

namespace shelter::game {
namespace {

TEST_F(SingleBuildingPlaceTest, APlaceDestroyedWhileItsControlShowsTakesTheControlAlong) {
  Start(5);
  world.Pay(5);
  world.Frames(3);
  ASSERT_NE(Control(), nullptr);
  ASSERT_EQ(world.container->gameObject().childCount(), 1u);
  // The control hangs under the container, not under the place, so destroying the place's object
  // does not remove it through the hierarchy; it has to be given up separately.
  world.scene->Destroy(parts.place->gameObject());
  world.Frames(2);
  EXPECT_EQ(world.container->gameObject().childCount(), 0u);
  world.Pay(1);  // nothing listens any more
  EXPECT_EQ(world.Money(), 6);
}

}  // namespace
}  // namespace shelter::game
