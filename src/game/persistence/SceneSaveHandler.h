#pragma once
// A handler on a scene object, with its own guid. It drives every savable component on its
// object and below it (inactive objects and disabled components included, in hierarchy
// order): they read when the handler awakes, write on every gather and re-read on every
// load. The list is found afresh each time, so late arrivals take part.
#include "engine/core/Component.h"
#include "engine/core/MessageBroker.h"
#include "engine/core/Subscription.h"
#include "game/persistence/ISaveHandler.h"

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
  void FindSavables(std::vector<ISavable*>& out) const;
  void ReadAll();
  void WriteAll();

  SaveHolder* saveHolder = nullptr;
  MessageBroker* broker = nullptr;
  SubscriptionSet subscriptions;
};

}  // namespace shelter::game
