/*
 * Item-with-item arithmetic checks that the types match, then passes the second item's count to
 * the item-with-count overload, which does the clamping or the stock check.
 */
#include "game/persistence/InventoryItem.h"

#include <algorithm>
#include <stdexcept>

namespace shelter::game {
namespace {

void RequireSameType(const InventoryItem& first, const InventoryItem& second) {
  if (first.ItemType != second.ItemType)
    throw std::invalid_argument("Can't combine inventory items with different types");
}

void RequireCovered(const InventoryItem& item, std::uint32_t count) {
  if (count > item.ItemCount)
    throw std::invalid_argument(
        "Second item count in subtraction operation can't be larger than first for InventoryItems");
}

}  // namespace

InventoryItem operator+(const InventoryItem& item, std::uint32_t count) {
  // Widened before adding, or the sum could wrap before the clamp sees it: 4294967295 + 1 would
  // give 0 instead of kMaxCount.
  const std::uint64_t sum = std::uint64_t{item.ItemCount} + count;
  return {item.ItemType, static_cast<std::uint32_t>(std::min<std::uint64_t>(sum, InventoryItem::kMaxCount))};
}

InventoryItem operator+(const InventoryItem& first, const InventoryItem& second) {
  RequireSameType(first, second);
  return first + second.ItemCount;
}

InventoryItem operator-(const InventoryItem& item, std::uint32_t count) {
  // Must precede the unsigned subtraction, where 3 - 5 would wrap to 4294967294; taking the whole
  // count passes and leaves 0.
  RequireCovered(item, count);
  return {item.ItemType, item.ItemCount - count};
}

InventoryItem operator-(const InventoryItem& first, const InventoryItem& second) {
  RequireSameType(first, second);
  return first - second.ItemCount;
}

}  // namespace shelter::game
