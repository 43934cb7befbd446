/*
 * Follows a profile from an empty first run through saving and loading, in a SaveWorld over a
 * temporary folder. Added resources end up in the profile's inventory, and the tool level sits in
 * a separate progression object. Both reach the store on a save and come back with a fresh scene
 * or a LoadDataRequest. The last test needs no world and checks the progression alone.
 */
#include "engine/platform/TempFolder.h"
#include "game/persistence/LoadDataRequest.h"
#include "game/persistence/SaveTestWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace shelter::game {
namespace {

using ::testing::ElementsAre;
using namespace testing;

class ProfileTest : public ::testing::Test {
 protected:
  shelter::testing::TempFolder folder;
  SaveWorld world{folder.path()};
};

TEST_F(ProfileTest, FirstRunStartsEmptyAtLevelZeroAndStoresUnderTheGlobalHandler) {
  world.Start();
  Profile& profile = world.profile();
  EXPECT_TRUE(profile.Inventory().Items().empty());
  EXPECT_EQ(profile.ToolsProgression()->ToolsLevel(), 0);
  EXPECT_EQ(profile.JunkResourceAmount(), 0);
  // Compares addresses: interface and class must resolve to one object, or users of the two would
  // work on different handlers.
  EXPECT_EQ(&world.context->container()->Resolve<ISaveHandler>(), &world.context->container()->Resolve<SaveHandler>());
  EXPECT_EQ(world.context->container()->Resolve<ISaveHandler>().Guid(), "global");
  profile.AddResources(InventoryItem(0, 9));
  world.holder().ForceSave();
  EXPECT_EQ(world.holder().LoadSaveData<Inventory::InventoryData>("global", "inventory")->Items,
            std::vector<InventoryItem>{InventoryItem(0, 9)});
  EXPECT_EQ(profile.JunkResourceAmount(), 9);
}

TEST_F(ProfileTest, RewardsAndUpgradeSurviveAFreshSceneStart) {
  world.Start();
  world.profile().AddResources(InventoryItem(4, 2));
  world.profile().AddResources(InventoryItem(0, 30));
  ASSERT_TRUE(world.profile().Inventory().GetItem(0, 10));
  world.profile().ToolsProgression()->SetToolsLevel(2);
  world.QuitAndTearDown();

  world.Start();
  const auto items = world.profile().Inventory().Items();
  // Type 4 was added first and stays first; type 0 comes back as 30 - 10 = 20.
  EXPECT_THAT(std::vector<InventoryItem>(items.begin(), items.end()), ElementsAre(InventoryItem(4, 2), InventoryItem(0, 20)));
  EXPECT_EQ(world.profile().ToolsProgression()->ToolsLevel(), 2);
}

TEST_F(ProfileTest, ALoadRightAfterAGatherChangesNothingButReplacesTheProgression) {
  world.Start();
  world.profile().AddResources(InventoryItem(1, 5));
  world.profile().ToolsProgression()->SetToolsLevel(4);
  world.holder().ForceSave();
  // Held across the load on purpose. As the old progression is still alive, the new one can't get
  // the same address, which would make the comparison below meaningless.
  const auto before = world.profile().ToolsProgression();
  world.broker().Publish(LoadDataRequest{});
  EXPECT_NE(world.profile().ToolsProgression(), before);
  EXPECT_EQ(world.profile().ToolsProgression()->ToolsLevel(), 4);
  EXPECT_EQ(world.profile().Inventory().GetItemCount(1), 5);
  EXPECT_EQ(before->ToolsLevel(), 4);  // a kept progression stays valid
}

TEST(HeroToolsProgression, EveryToolSharesTheOneLevel) {
  // The loop covers the ids from 0 to Saw; a tool with a higher id would go unchecked.
  HeroToolsProgression progression(3);
  for (int tool = 0; tool <= static_cast<int>(HeroToolTypeId::Saw); ++tool)
    EXPECT_EQ(progression.GetToolLevel(static_cast<HeroToolTypeId>(tool)), 3);
  progression.SetToolsLevel(5);
  EXPECT_EQ(progression.GetToolLevel(HeroToolTypeId::Axe), 5);
}

}  // namespace
}  // namespace shelter::game
