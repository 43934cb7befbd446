#include "game/persistence/Inventory.h"

#include "game/persistence/ISaveHandler.h"

#include <algorithm>

namespace shelter::game {

const InventoryItem* Inventory::Find(int type) const {
  const auto it = std::find_if(items.begin(), items.end(), [type](const InventoryItem& i) { return i.ItemType == type; });
  return it == items.end() ? nullptr : &*it;
}

std::size_t Inventory::IndexOrAppend(int type) {
  if (const InventoryItem* found = Find(type)) return static_cast<std::size_t>(found - items.data());
  items.emplace_back(type, 0u);
  return items.size() - 1;
}

int Inventory::GetItemCount(int itemType) const {
  const InventoryItem* found = Find(itemType);
  return found ? found->ItemCountReadOnly() : 0;
}

// An amount beyond the signed range is no negative one: it fills the count to the top.
void Inventory::AddItem(InventoryItem item) {
  AddItem(item.ItemType, static_cast<int>(std::min(item.ItemCount, InventoryItem::kMaxCount)));
}

void Inventory::AddItem(int type, int count) {
  const std::size_t index = IndexOrAppend(type);
  // Callers add amounts of 0 or more; a negative one takes away, stopping at 0, rather than
  // reaching the top through the unsigned count.
  if (count >= 0) {
    items[index] = items[index] + static_cast<std::uint32_t>(count);
  } else {
    const std::uint32_t taken = std::min(items[index].ItemCount, 0u - static_cast<std::uint32_t>(count));
    items[index] = items[index] - taken;
  }
  const InventoryItem entry = items[index];
  OnItemCountChanged.Invoke(entry.ItemType, entry.ItemCountReadOnly());
  OnAmountChange.Invoke(entry.ItemType, count);
}

bool Inventory::GetItem(int type, unsigned count) {
  const InventoryItem* found = Find(type);
  if (!found) return false;
  // Widened to 64 bits so that a count above the signed range is not read as negative: with 3 in
  // stock, 4294967295 is refused.
  if (static_cast<std::int64_t>(found->ItemCountReadOnly()) < static_cast<std::int64_t>(count)) return false;
  const std::size_t index = static_cast<std::size_t>(found - items.data());
  items[index] = items[index] - count;
  OnItemCountChanged.Invoke(type, GetItemCount(type));
  // Negating in unsigned keeps the largest counts defined; the stock check bounds it anyway.
  OnAmountChange.Invoke(type, static_cast<std::int32_t>(0u - count));
  return true;
}

void Inventory::WriteSave(ISaveHandler& handler) { handler.AddData(kKey, InventoryData{items}); }

void Inventory::ReadSave(ISaveHandler& handler) {
  handler.TryGetData<InventoryData>(kKey, [this](const InventoryData& data) { items = data.Items; });
}

}  // namespace shelter::game
