/*
 * Checks how an inventory counts, what it reports through its two callbacks, and how its list
 * survives a save. The plain tests drive a bare Inventory, with Recorded subscribed where the
 * reports matter. The store test needs a running scene instead: it saves through the holder, asks
 * for a reload over the broker, then starts a second scene on the same folder.
 */
#include "game/persistence/Inventory.h"

#include "engine/platform/TempFolder.h"
#include "game/persistence/ISaveHandler.h"
#include "game/persistence/LoadDataRequest.h"
#include "game/persistence/SaveTestWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace shelter::game {
namespace {

using ::testing::ElementsAre;
using Event = std::pair<int, int>;

// Keeps what the two callbacks report, in order: counts gets the type with its new total, amounts
// the type with the signed change. The lambdas hold this object's address, so it must stay in
// place while the inventory can still report.
struct Recorded {
  explicit Recorded(Inventory& inventory) {
    inventory.OnItemCountChanged.Add(CallbackKey::Tag(this, 1), [this](int t, int c) { counts.emplace_back(t, c); });
    inventory.OnAmountChange.Add(CallbackKey::Tag(this, 2), [this](int t, int d) { amounts.emplace_back(t, d); });
  }
  std::vector<Event> counts;
  std::vector<Event> amounts;
};

std::vector<InventoryItem> Entries(const Inventory& inventory) { return {inventory.Items().begin(), inventory.Items().end()}; }

TEST(Inventory, AddingCreatesEntriesInFirstAddedOrderAndReportsBothChanges) {
  Inventory inventory;
  Recorded seen(inventory);
  inventory.AddItem(2, 5);
  inventory.AddItem(InventoryItem(0, 7));
  inventory.AddItem(2, 1);
  // Adding 0 of an unknown type still creates an entry and reports on both callbacks.
  inventory.AddItem(9, 0);
  EXPECT_THAT(Entries(inventory), ElementsAre(InventoryItem(2, 6), InventoryItem(0, 7), InventoryItem(9, 0)));
  EXPECT_THAT(seen.counts, ElementsAre(Event(2, 5), Event(0, 7), Event(2, 6), Event(9, 0)));
  EXPECT_THAT(seen.amounts, ElementsAre(Event(2, 5), Event(0, 7), Event(2, 1), Event(9, 0)));
}

TEST(Inventory, TakingNeedsStockAndKeepsEmptiedEntries) {
  Inventory inventory;
  inventory.AddItem(1, 5);
  // Subscribed after the stock is in, so the first 5 are in neither list.
  Recorded seen(inventory);
  EXPECT_FALSE(inventory.GetItem(1, 6));
  EXPECT_FALSE(inventory.GetItem(4, 0));  // no entry: nothing happens, not even for 0
  EXPECT_TRUE(seen.amounts.empty());
  EXPECT_TRUE(inventory.GetItem(1, 3));
  EXPECT_EQ(inventory.GetItemCount(1), 2);
  // Taking 0 from an existing entry succeeds and is reported as a change of 0, unlike the missing
  // type 4 above.
  EXPECT_TRUE(inventory.GetItem(1, 0));
  EXPECT_TRUE(inventory.GetItem(1, 2));
  EXPECT_THAT(Entries(inventory), ElementsAre(InventoryItem(1, 0)));
  EXPECT_THAT(seen.counts, ElementsAre(Event(1, 2), Event(1, 2), Event(1, 0)));
  EXPECT_THAT(seen.amounts, ElementsAre(Event(1, -3), Event(1, 0), Event(1, -2)));
  EXPECT_EQ(inventory.GetItemCount(7), 0);
}

// Rewards stop at the top count and never wrap: a count read back as negative could never
// be paid with again, and a wrapped one would lose nearly everything.
TEST(Inventory, CountsSaturateAtTheTopAndEveryCountBelowKeepsItsArithmetic) {
  constexpr int kTop = std::numeric_limits<std::int32_t>::max();
  const struct {
    const char* name;
    std::uint32_t start;
    std::vector<int> added;  // by AddItem(type, count); negative: as a caller that takes
    int count;
  } cases[] = {
      {"small sums", 5, {10, 20}, 35},
      {"up to the top exactly", kTop - 30, {30}, kTop},
      {"a reward at the top", kTop - 3, {30}, kTop},
      {"rewards after the top", kTop, {1, 30, kTop}, kTop},
      {"a negative amount stops at 0", 4, {-9}, 0},
      {"a negative amount below the top", kTop, {-7}, kTop - 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Inventory inventory;
    inventory.AddItem(InventoryItem(0, c.start));
    // Negative amounts must stay signed on this path: 4 with -9 ends at 0, and the top with -7
    // ends exactly seven lower, not at the top as a huge unsigned amount would.
    for (const int amount : c.added) inventory.AddItem(0, amount);
    EXPECT_EQ(inventory.GetItemCount(0), c.count);
  }
  // An item whose count is beyond the signed range adds as the top, not as a negative.
  Inventory inventory;
  inventory.AddItem(InventoryItem(0, 0x80000000u));
  EXPECT_EQ(inventory.GetItemCount(0), kTop);
  EXPECT_TRUE(inventory.GetItem(0, 1));
  EXPECT_EQ(inventory.GetItemCount(0), kTop - 1);
}

class InventoryStore : public ::testing::Test {
 protected:
  // Declared before world, which takes its path, so the folder is also destroyed after the world.
  shelter::testing::TempFolder folder;
  testing::SaveWorld world{folder.path()};
};

TEST_F(InventoryStore, OrderSurvivesSaveAndLoadAndReadingReplacesTheListWithoutCallbacks) {
  world.Start();
  Inventory& inventory = world.profile().Inventory();
  inventory.AddItem(5, 1);
  inventory.AddItem(0, 2);
  inventory.AddItem(3, 3);
  world.holder().ForceSave();

  inventory.AddItem(8, 4);  // not in the record: reading drops it
  // Attached after the last AddItem, so anything recorded could come only from the reload.
  Recorded seen(inventory);
  world.broker().Publish(LoadDataRequest{});
  EXPECT_THAT(Entries(inventory), ElementsAre(InventoryItem(5, 1), InventoryItem(0, 2), InventoryItem(3, 3)));
  EXPECT_TRUE(seen.counts.empty());
  EXPECT_TRUE(seen.amounts.empty());

  // Start builds the new scene before it lets go of the old one, so the old one is torn down
  // first. The inventory reference belongs to the old scene; the check below resolves the profile
  // again.
  world.scene.reset();
  world.Start();
  EXPECT_THAT(Entries(world.profile().Inventory()),
              ElementsAre(InventoryItem(5, 1), InventoryItem(0, 2), InventoryItem(3, 3)));
}

}  // namespace
}  // namespace shelter::game
