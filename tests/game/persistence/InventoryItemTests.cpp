#include "game/persistence/InventoryItem.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <stdexcept>

namespace shelter::game {
namespace {

constexpr const char* kTypes = "Can't combine inventory items with different types";
constexpr const char* kTooLarge =
    "Second item count in subtraction operation can't be larger than first for InventoryItems";
constexpr std::uint32_t kMaxCount = std::numeric_limits<std::uint32_t>::max();

TEST(InventoryItem, ArithmeticKeepsTheTypeAndLeavesOperandsAlone) {
  const InventoryItem five(3, 5);
  const InventoryItem two(3, 2);
  EXPECT_EQ(five + 4u, InventoryItem(3, 9));
  EXPECT_EQ(five + two, InventoryItem(3, 7));
  EXPECT_EQ(five - 5u, InventoryItem(3, 0));
  EXPECT_EQ(five - two, InventoryItem(3, 3));
  EXPECT_EQ(five, InventoryItem(3, 5));
  EXPECT_EQ(two, InventoryItem(3, 2));
}

// A sum stops at the largest count the game's signed reading holds instead of wrapping to a
// negative or a small count; every sum below it is exact.
TEST(InventoryItem, AdditionSaturatesAtTheLargestSignedCount) {
  constexpr std::uint32_t kTop = 2'147'483'647u;
  const struct {
    std::uint32_t count;
    std::uint32_t added;
    std::uint32_t sum;
  } cases[] = {
      {0, 0, 0},
      {17, 25, 42},
      {kTop - 1, 1, kTop},
      {kTop, 0, kTop},
      {kTop, 1, kTop},
      {kTop - 5, 30, kTop},
      {kTop, kTop, kTop},
      {0, kMaxCount, kTop},
      {kMaxCount, 18, kTop},  // a count beyond the top (never read from a save) comes down to it
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << " + " << c.added);
    EXPECT_EQ(InventoryItem(1, c.count) + c.added, InventoryItem(1, c.sum));
    EXPECT_EQ(InventoryItem(1, c.count) + InventoryItem(1, c.added), InventoryItem(1, c.sum));
    EXPECT_GE((InventoryItem(1, c.count) + c.added).ItemCountReadOnly(), 0);
  }
  EXPECT_EQ(InventoryItem::kMaxCount, kTop);
}

TEST(InventoryItem, MisuseThrowsArgumentErrorsWithFixedMessages) {
  struct Case {
    const char* name;
    std::function<InventoryItem()> operation;
    const char* message;
  };
  const Case cases[] = {
      {"add other type", [] { return InventoryItem(0, 1) + InventoryItem(1, 1); }, kTypes},
      {"subtract more", [] { return InventoryItem(0, 1) - 2u; }, kTooLarge},
      {"subtract larger item", [] { return InventoryItem(0, 1) - InventoryItem(0, 2); }, kTooLarge},
      // The type check comes first even when the count is too large as well.
      {"subtract other type and more", [] { return InventoryItem(0, 1) - InventoryItem(1, 9); }, kTypes},
  };
  for (const Case& c : cases) {
    try {
      // The result is dropped, as only the exception matters. An exception of another type isn't
      // caught here and fails the whole test.
      c.operation();
      ADD_FAILURE() << c.name << ": no error";
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), c.message) << c.name;
    }
  }
}

TEST(InventoryItem, ReadOnlyViewReadsTheCountAsSigned) {
  const InventoryItem item(-4, kMaxCount);
  const IReadOnlyInventoryItem& view = item;
  EXPECT_EQ(view.ItemTypeReadOnly(), -4);
  // With all 32 bits set the signed reading is -1, so counts above 2147483647 look negative
  // through this view.
  EXPECT_EQ(view.ItemCountReadOnly(), -1);
}

}  // namespace
}  // namespace shelter::game
