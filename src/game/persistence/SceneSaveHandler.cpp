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

template <class F>
void SceneSaveHandler::ForEachSavable(F&& visit) {
  if (walking) {
    std::vector<ISavable*> own;
    gameObject().GetComponentsInChildren(own, true);
    for (ISavable* savable : own) visit(*savable);
    return;
  }
  const std::uint64_t version = scene().hierarchyVersion();
  if (savablesVersion != version) {
    savables.clear();
    // From the scene's index: a handler may hold most of a large scene below it.
    scene().FindObjectsOfTypeUnder(&gameObject(), savables, true);
    savablesVersion = version;
  }
  struct Walk {
    bool& flag;
    explicit Walk(bool& f) : flag(f) { flag = true; }
    ~Walk() { flag = false; }
  } walk(walking);
  // A large shelter's savables are scattered through memory; fetching each one's key a
  // few savables ahead hides most of the wait for it. The state a savable writes sits in
  // its component's fields around its ISavable part, a few cache lines either side.
  constexpr std::size_t kAhead = 8;
  const std::size_t count = savables.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (i + 2 * kAhead < count) {
      const char* at = reinterpret_cast<const char*>(savables[i + 2 * kAhead]);
      for (int line = -2; line <= 2; ++line) __builtin_prefetch(at + line * 64);
    }
    if (i + kAhead < count) __builtin_prefetch(savables[i + kAhead]->Key().data());
    visit(*savables[i]);
  }
}

void SceneSaveHandler::ReadAll() {
  ForEachSavable([this](ISavable& savable) { savable.ReadSave(*this); });
}

void SceneSaveHandler::WriteAll() {
  ForEachSavable([this](ISavable& savable) { savable.WriteSave(*this); });
}

}  // namespace shelter::game
