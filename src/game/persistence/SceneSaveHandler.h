#pragma once
// A handler on a scene object, with its own guid. It drives every savable component on its
// object and below it (inactive objects and disabled components included, in hierarchy
// order): they read when the handler awakes, write on every gather and re-read on every
// load. The list is found afresh whenever the hierarchy has changed since the last search,
// so late arrivals take part and departed ones do not.
#include "engine/core/Component.h"
#include "engine/core/MessageBroker.h"
#include "engine/core/Subscription.h"
#include "game/persistence/ISaveHandler.h"

#include <cstdint>
#include <string>
#include <vector>

namespace shelter::game {

class ISavable;

class SceneSaveHandler : public Component, public ISaveHandler {
 public:
  // Set while authoring, one per scene object; Reset fills an empty one.
  std::string guid;

  void Inject(Injector& in) override {
    in(saveHolder);
    in(broker);
  }
  void Awake() override;
  void OnDestroy() override { subscriptions.Dispose(); }

  // Authoring: gives an empty guid a fresh random one; a set guid never changes.
  void Reset();

  std::string_view Guid() const override { return guid; }

 protected:
  SaveHolder& Holder() const override;

 private:
  // The savables of this object and below, searched again only when the scene's hierarchy
  // changed. A pass started from inside another pass searches into a list of its own, so
  // the outer pass's list never changes under it.
  template <class F>
  void ForEachSavable(F&& visit);
  void ReadAll();
  void WriteAll();

  std::vector<ISavable*> savables;
  // No hierarchy is ever at this version, so the first pass searches.
  std::uint64_t savablesVersion = ~std::uint64_t{0};
  bool walking = false;

  SaveHolder* saveHolder = nullptr;
  MessageBroker* broker = nullptr;
  SubscriptionSet subscriptions;
};

}  // namespace shelter::game
