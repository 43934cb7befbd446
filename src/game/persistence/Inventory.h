#pragma once
// The player's resources: entries in the order their types were first added. An entry is
// never removed, only brought down to 0; every operation works on the first entry of a
// type, so a duplicate from a hand-edited file is never read or changed.
#include "engine/core/Callback.h"
#include "game/persistence/ISavable.h"
#include "game/persistence/InventoryItem.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace shelter::game {

class Inventory : public ISavable {
 public:
  struct InventoryData {
    std::vector<InventoryItem> Items;
  };

  static constexpr std::string_view kKey = "inventory";

  // (type, new count) after every change.
  Multicast<int, int> OnItemCountChanged;
  // (type, signed amount of the change) after every change.
  Multicast<int, int> OnAmountChange;

  std::span<const InventoryItem> Items() const { return items; }
  int GetItemCount(int itemType) const;

  virtual void AddItem(InventoryItem item);
  virtual void AddItem(int type, int count);
  // Takes `count` when the stock covers it; false and no change otherwise.
  virtual bool GetItem(int type, unsigned count);

  std::string_view Key() const final { return kKey; }
  void WriteSave(ISaveHandler& handler) final;
  void ReadSave(ISaveHandler& handler) final;

 private:
  const InventoryItem* Find(int type) const;
  std::size_t IndexOrAppend(int type);

  std::vector<InventoryItem> items;
};

}  // namespace shelter::game
