#include "game/persistence/SceneSaveHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/MessageBroker.h"
#include "engine/core/Random.h"
#include "game/persistence/ISavable.h"
#include "game/persistence/LoadDataRequest.h"
#include "game/persistence/SaveGatherDataRequest.h"

#include <stdexcept>

namespace shelter::game {

// A failed read (a damaged save file) throws out of here before subscribing: the engine
// logs it, and this handler never writes over the file it could not read.
void SceneSaveHandler::Awake() {
  ReadAll();
  subscriptions += broker->Subscribe<SaveGatherDataRequest>([this](const SaveGatherDataRequest&) { WriteAll(); });
  subscriptions += broker->Subscribe<LoadDataRequest>([this](const LoadDataRequest&) { ReadAll(); });
}

void SceneSaveHandler::Reset() {
  if (guid.empty()) guid = Random::Global().GuidText();
}

SaveHolder& SceneSaveHandler::Holder() const {
  if (!saveHolder) throw std::logic_error("SceneSaveHandler \"" + guid + "\" has no SaveHolder injected");
  return *saveHolder;
}

void SceneSaveHandler::FindSavables(std::vector<ISavable*>& out) const {
  gameObject().GetComponentsInChildren(out, true);
}

void SceneSaveHandler::ReadAll() {
  std::vector<ISavable*> savables;
  FindSavables(savables);
  for (ISavable* savable : savables) savable->ReadSave(*this);
}

void SceneSaveHandler::WriteAll() {
  std::vector<ISavable*> savables;
  FindSavables(savables);
  for (ISavable* savable : savables) savable->WriteSave(*this);
}

}  // namespace shelter::game
