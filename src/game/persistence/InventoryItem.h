#pragma once
#include <cstdint>

namespace shelter::game {

class IReadOnlyInventoryItem {
 public:
  virtual ~IReadOnlyInventoryItem() = default;
  virtual std::int32_t ItemTypeReadOnly() const = 0;
  // The count reinterpreted as signed, the way the game's arithmetic reads it.
  virtual std::int32_t ItemCountReadOnly() const = 0;
};

// A resource type and its amount. Arithmetic returns new items; a sum stops at kMaxCount
// (a count the game reads as signed never wraps to a negative or a small one), and
// combining different types or taking more than an item holds throws
// std::invalid_argument.
struct InventoryItem : IReadOnlyInventoryItem {
  // The largest count: the largest the game's signed reading of a count can hold.
  static constexpr std::uint32_t kMaxCount = 2'147'483'647u;

  std::int32_t ItemType = 0;
  std::uint32_t ItemCount = 0;

  InventoryItem() = default;
  InventoryItem(std::int32_t itemType, std::uint32_t itemCount) : ItemType(itemType), ItemCount(itemCount) {}
  InventoryItem(const InventoryItem&) = default;
  InventoryItem& operator=(const InventoryItem&) = default;

  std::int32_t ItemTypeReadOnly() const override { return ItemType; }
  std::int32_t ItemCountReadOnly() const override { return static_cast<std::int32_t>(ItemCount); }

  bool operator==(const InventoryItem& other) const {
    return ItemType == other.ItemType && ItemCount == other.ItemCount;
  }
};

InventoryItem operator+(const InventoryItem& item, std::uint32_t count);
InventoryItem operator+(const InventoryItem& first, const InventoryItem& second);
InventoryItem operator-(const InventoryItem& item, std::uint32_t count);
InventoryItem operator-(const InventoryItem& first, const InventoryItem& second);

}  // namespace shelter::game
