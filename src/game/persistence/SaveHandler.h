#pragma once
// A handler with a fixed guid; the composition root makes the one called "global". It does
// not react to the save messages: whoever uses it subscribes itself.
#include "engine/di/Container.h"
#include "game/persistence/ISaveHandler.h"

#include <string>

namespace shelter::game {

class SaveHandler final : public ISaveHandler {
 public:
  static constexpr std::string_view kGlobalGuid = "global";

  explicit SaveHandler(std::string guid) : guid(std::move(guid)) {}

  void InjectDependencies(SaveHolder& holder) { saveHolder = &holder; }
  void Inject(Injector& in) { InjectDependencies(in.Resolve<SaveHolder>()); }

  std::string_view Guid() const override { return guid; }

 protected:
  SaveHolder& Holder() const override;

 private:
  std::string guid;
  SaveHolder* saveHolder = nullptr;
};

}  // namespace shelter::game
