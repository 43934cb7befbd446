/*
 * Pins down the value arithmetic of InventoryItem: sums and differences come back as new items,
 * and the operands stay as they were. Addition may wrap at 32 bits, while taking away more than
 * there is, or mixing types, throws std::invalid_argument with a fixed text. The last test reads a
 * count through the read-only interface, where it is signed.
 */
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

TEST(InventoryItem, AdditionWrapsAroundWithoutCheck) {
  // Counts are 32-bit unsigned: 4294967295 + 2 = 4294967297, which modulo 4294967296 leaves 1.
  // Adding 1 leaves 0.
  EXPECT_EQ(InventoryItem(1, kMaxCount) + 2u, InventoryItem(1, 1));
  EXPECT_EQ(InventoryItem(1, kMaxCount) + InventoryItem(1, 1), InventoryItem(1, 0));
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
