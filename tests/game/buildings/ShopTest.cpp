// The tool-upgrade shop in a small main scene: the hero stands next to the shop, so its
// control is shown from the first frame.
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGroup.h"
#include "game/buildings/Shop.h"
#include "game/buildings/ShopUiControl.h"
#include "game/buildings/UIInteractiveObjectActivator.h"
#include "game/buildings/WorldControlTestParts.h"
#include "game/junk/JunkTestWorld.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <limits>

namespace shelter::game {
namespace {

using testing::AddControlsContainer;
using testing::JunkWorld;
using testing::TempFolder;

constexpr int kPriceType = 2;

GameObject& UiChild(GameObject& parent, const char* name) {
  GameObject& child = parent.scene().CreateObject(name, &parent);
  child.AddComponent<RectTransform>();
  return child;
}

// The world is declared after the template and the folder, so it is destroyed first; the shop in
// its scene holds a pointer to controlTemplate and must not outlive it.
class ShopTest : public ::testing::Test {
 protected:
  // 0.125 is an exact binary fraction, so eight frames make exactly one second in the effect test.
  ShopTest() { world.dt = 0.125f; }

  // The stock goes in before the frame that creates the control, because a living control does not
  // recompute on inventory changes. Zero adds nothing, so a restarted world shows just what was
  // saved.
  void Start(int stock) {
    world.Start([&](JunkWorld& w) {
      AddControlsContainer(*w.scene);
      GameObject& object = w.scene->CreateObject("Shop");
      object.transform().SetPosition({1.f, 0.f, 0.f});
      object.AddComponent<UIInteractiveObjectActivator>();
      shop = &object.AddComponent<Shop>();
      shop->UpgradePriceType = kPriceType;
      shop->uiControllPrefab = &controlTemplate;
    });
    if (stock > 0) world.profile().AddResources({kPriceType, static_cast<unsigned>(stock)});
    world.Frame();
  }

  // Throws rather than dereferencing null, so a missing control ends the test with a message. The
  // reference dies with the control: fetch it again after the shop has been moved out of reach.
  ShopUiControl& control() const {
    ShopUiControl* live = shop->UiControl();
    if (!live) throw std::runtime_error("the shop shows no control");
    return *live;
  }
  // Counts from 0, while the level label shows one more: level 1 reads "级别 2".
  int ToolLevel() const { return world.profile().ToolsProgression()->ToolsLevel(); }
  int Stock() const { return world.profile().Inventory().GetItemCount(kPriceType); }
  void Tap() { control().upgradeButton->Click(); }
  // Walks off and back, so a fresh control shows the given level with the given stock.
  void ApproachAt(int level, unsigned stock) {
    shop->transform().SetPosition({50.f, 0.f, 0.f});
    // Four frames are 0.5 s, longer than the activator's 0.3 s fade, so the old control is gone
    // before the level and the stock change.
    world.Frames(4);
    world.profile().ToolsProgression()->SetToolsLevel(level);
    if (stock > 0) world.profile().AddResources({kPriceType, stock});
    shop->transform().SetPosition({1.f, 0.f, 0.f});
    world.Frame();
  }
  bool EffectShown() const { return control().upgradeEffect->activeSelf(); }

  CodePrefab controlTemplate{"ShopControl", [](GameObject& root) {
                               root.AddComponent<RectTransform>();
                               root.AddComponent<UIGroup>();
                               auto& c = root.AddComponent<ShopUiControl>();
                               c.priceLabelFormat = "{0}|{1}";
                               c.levelLabel = &UiChild(root, "Level").AddComponent<Label>();
                               c.priceLabel = &UiChild(root, "Price").AddComponent<Label>();
                               GameObject& group = UiChild(root, "ButtonGroup");
                               c.buttonGroup = &group.AddComponent<UIGroup>();
                               GameObject& button = UiChild(group, "Upgrade");
                               button.AddComponent<Image>();
                               c.upgradeButton = &button.AddComponent<Button>();
                               c.upgradeEffect = &UiChild(root, "Effect");
                             }};
  TempFolder folder{"shop"};
  JunkWorld world{folder.path()};
  Shop* shop = nullptr;
};

// The price is ten times the level shown, so a stock of 10 just covers the first upgrade and 20 is
// asked next. The same control is refreshed in place, so c stays valid through the tap.
TEST_F(ShopTest, ANewGameShowsLevelOneAndTheExactPriceIsAffordableUntilPaid) {
  Start(10);
  ShopUiControl& c = control();
  EXPECT_EQ(c.levelLabel->text, "级别 1");
  EXPECT_EQ(c.priceLabel->text, "10|2");
  EXPECT_TRUE(c.buttonGroup->interactable);
  EXPECT_EQ(c.buttonGroup->alpha, 1.f);

  Tap();
  EXPECT_EQ(ToolLevel(), 1);
  EXPECT_EQ(Stock(), 0);
  EXPECT_EQ(c.levelLabel->text, "级别 2");
  EXPECT_EQ(c.priceLabel->text, "20|2");
  EXPECT_FALSE(c.buttonGroup->interactable);
  EXPECT_EQ(c.buttonGroup->alpha, 0.5f);

  // The group keeps the button from taking taps it cannot pay for.
  Tap();
  EXPECT_EQ(ToolLevel(), 1);
  EXPECT_EQ(Stock(), 0);
}

TEST_F(ShopTest, EachUpgradePaysTheCurrentLevelsPriceAndTheLevelIsSaved) {
  Start(65);
  // No frame runs between the taps, so each upgrade has to refresh the price and the button itself
  // before it returns. Of the 65, 5 are left, short of the next 40.
  for (int i = 0; i < 3; ++i) Tap();  // 10 + 20 + 30
  EXPECT_EQ(ToolLevel(), 3);
  EXPECT_EQ(Stock(), 5);
  EXPECT_EQ(control().levelLabel->text, "级别 4");
  EXPECT_EQ(control().priceLabel->text, "40|2");
  EXPECT_FALSE(control().buttonGroup->interactable);

  world.QuitAndTearDown();
  Start(0);
  EXPECT_EQ(ToolLevel(), 3);
  EXPECT_EQ(control().levelLabel->text, "级别 4");
}

TEST_F(ShopTest, PastTheToolsTableTheShopKeepsSellingUntilTheLevelsOwnTop) {
  // The shop has no cap of its own: past the last row of the tools table it sells on at
  // the growing price. Only the largest level there is stops it, with nothing paid.
  constexpr int kTop = std::numeric_limits<int>::max();
  Start(0);
  // Level 40 costs 10 * 41 = 410. Paying it all leaves 0, which the next approach needs: adding
  // the largest int to that just fits.
  ApproachAt(40, 410);
  Tap();
  EXPECT_EQ(ToolLevel(), 41);
  EXPECT_EQ(Stock(), 0);
  EXPECT_EQ(control().levelLabel->text, "级别 42");

  ApproachAt(kTop - 1, static_cast<unsigned>(kTop));
  // Ten times this level would not fit an int, so the price stops at the largest int, and a stock
  // of that size still buys the last level.
  EXPECT_EQ(control().priceLabel->text, fmt::format("{}|2", kTop));
  Tap();
  EXPECT_EQ(ToolLevel(), kTop);
  EXPECT_EQ(Stock(), 0);
  // One past the largest int: the shown number is worked out in a wider type than the level's own.
  EXPECT_EQ(control().levelLabel->text, "级别 2147483648");
  EXPECT_FALSE(control().buttonGroup->interactable);

  ApproachAt(kTop, static_cast<unsigned>(kTop));
  EXPECT_FALSE(control().buttonGroup->interactable);
  // Called directly, past the button's group, to show that Upgrade itself refuses at the top.
  shop->Upgrade();
  EXPECT_EQ(ToolLevel(), kTop);  // not wrapped round to a level without tools
  EXPECT_EQ(Stock(), kTop);
}

TEST_F(ShopTest, LabelsFollowOnlyUpgradesAndEachApproachMakesAFreshControl) {
  Start(5);
  EXPECT_FALSE(control().buttonGroup->interactable);
  world.profile().AddResources({kPriceType, 5u});
  world.Frame();
  // Shown while the control lives: not recomputed on the inventory's own changes.
  EXPECT_FALSE(control().buttonGroup->interactable);

  const WeakRef<ShopUiControl> first(&control());
  shop->transform().SetPosition({50.f, 0.f, 0.f});
  world.Frames(4);
  EXPECT_FALSE(first);
  EXPECT_EQ(shop->UiControl(), nullptr);

  shop->transform().SetPosition({1.f, 0.f, 0.f});
  world.Frame();
  EXPECT_NE(&control(), first.Get());
  // The new control reads the stock as it is now, 5 + 5 = 10, which covers the first price of 10.
  EXPECT_TRUE(control().buttonGroup->interactable);
  EXPECT_EQ(control().buttonGroup->alpha, 1.f);
}

// An upgrade sets the end to its own time plus 2 s instead of adding to the earlier end: taps at 0
// s and 1 s end at 3 s, not at 4 s. The last checks lie one frame to either side of the limit, not
// on it, so rounding cannot decide them.
TEST_F(ShopTest, TwoUpgradesOneSecondApartKeepTheEffectUntilTwoSecondsAfterTheSecond) {
  Start(100);
  world.Frame();
  EXPECT_FALSE(EffectShown());  // hidden from the control's first frame

  Tap();
  const float first = world.scene->time().time();
  EXPECT_TRUE(EffectShown());
  EXPECT_FLOAT_EQ(control().UpgradeEffectEndTime(), first + 2.f);
  world.Frames(8);  // 1 s
  EXPECT_TRUE(EffectShown());
  Tap();
  EXPECT_FLOAT_EQ(control().UpgradeEffectEndTime(), first + 3.f);

  world.Frames(15);  // 1.875 s after the second
  EXPECT_TRUE(EffectShown());
  world.Frames(2);  // 2.125 s after
  EXPECT_FALSE(EffectShown());
}

}  // namespace
}  // namespace shelter::game
