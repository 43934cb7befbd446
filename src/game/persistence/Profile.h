#pragma once
// The player's economy between runs: the inventory and the shared tool level. Both records
// go through the handler the container supplies as ISaveHandler (the global one).
#include "engine/core/MessageBroker.h"
#include "engine/core/Subscription.h"
#include "engine/di/Container.h"
#include "game/persistence/HeroToolsProgression.h"
#include "game/persistence/ISavable.h"
#include "game/persistence/Inventory.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace shelter::game {

class Profile : public ISavable, public IInitializable {
 public:
  struct ProfileData {
    std::int32_t ToolsProgression = 0;
  };

  static constexpr std::string_view kKey = "Player_profile";

  explicit Profile(ISaveHandler& saveHandler);

  void Inject(Injector& in) { in(broker); }

  // Every read of the record replaces the progression: ask for it each time instead of
  // keeping it (a kept one stays valid but no longer is the profile's).
  std::shared_ptr<HeroToolsProgression> ToolsProgression() const { return toolsProgression; }
  game::Inventory& Inventory() { return inventory; }
  const game::Inventory& Inventory() const { return inventory; }
  int JunkResourceAmount() const { return inventory.GetItemCount(0); }

  void AddResources(InventoryItem resource) { inventory.AddItem(resource); }

  std::string_view Key() const override { return kKey; }
  void ReadSave(ISaveHandler& handler) override;
  void WriteSave(ISaveHandler& handler) override;
  // Writes both records through the profile's own handler now: for a savable that changes
  // the economy while the store gathers, after the profile may have written already.
  void WriteSave() { WriteSave(saveHandler); }

  void Initialize() override;

 private:
  std::shared_ptr<HeroToolsProgression> toolsProgression;
  game::Inventory inventory;
  MessageBroker* broker = nullptr;
  SubscriptionSet disposable;
  ISaveHandler& saveHandler;
};

}  // namespace shelter::game
