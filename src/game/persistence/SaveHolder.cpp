#include "game/persistence/SaveHolder.h"

#include "engine/core/Application.h"
#include "engine/core/IntervalTimer.h"
#include "engine/core/Log.h"
#include "engine/core/MessageBroker.h"
#include "engine/platform/FileStore.h"
#include "game/persistence/LoadDataRequest.h"
#include "game/persistence/SaveGatherDataRequest.h"
#include "game/persistence/SaveSerializer.h"

namespace shelter::game {

SaveRecord& SaveHolder::SaveData::Slot(std::string_view key, std::string_view secondaryKey) {
  if (!Data) Data.emplace();
  std::optional<RecordMap>* records = Data->Find(key);
  if (!records) records = &Data->Set(key, RecordMap{});
  if (!*records) records->emplace();
  if (SaveRecord* existing = (*records)->Find(secondaryKey)) return *existing;
  return (*records)->Set(secondaryKey, SaveRecord{});
}

const SaveRecord* SaveHolder::SaveData::Lookup(std::string_view key, std::string_view secondaryKey) const {
  if (!Data) {
    Log::Errorf("Can't look up save data \"{}\"/\"{}\": the store's map is null", key, secondaryKey);
    return nullptr;
  }
  const std::optional<RecordMap>* records = Data->Find(key);
  if (!records) return nullptr;
  if (!*records) {
    Log::Errorf("Can't look up save data \"{}\"/\"{}\": the map of \"{}\" is null", key, secondaryKey, key);
    return nullptr;
  }
  return (*records)->Find(secondaryKey);
}

SaveHolder::SaveHolder(Application& application, IntervalTimers& timers)
    : writer([](const std::string& what) { Log::Errorf("Save failed: {}", what); }),
      application(application),
      timers(timers) {}

SaveHolder::~SaveHolder() = default;

std::string SaveHolder::SavePath() const { return FileStore::JoinPath(application.persistentDataPath, kFileName); }

void SaveHolder::Initialize() {
  disposable += application.OnQuit([this] {
    Log::Info("On app quit. Save game data");
    GatherAndSave();
  });
  disposable += application.OnFocusChanged([this](bool focused) {
    if (!focused) {
      Log::Info("On app focus false. Save game data.");
      GatherAndSave();
      return;
    }
    Log::Info("On app focus true. Load game data.");
    try {
      broker->Publish(LoadDataRequest{});
    } catch (const std::exception& e) {
      Log::Exception(e);
    }
  });
  disposable += timers.Interval(kAutoSavePeriod, [this] {
    Log::Info("Auto save");
    GatherAndSave();
  });
  Log::Info("Save holder initialized");
}

void SaveHolder::Dispose() {
  GatherAndSave();
  disposable.Dispose();
  writer.Wait();
}

void SaveHolder::WaitForWrites() { writer.Wait(); }

void SaveHolder::ForceSave() {
  Log::Info("Forced save");
  GatherAndSave();
}

// Every trigger ends here: an error is logged (a failed write by the writer thread) and the
// next trigger writes the whole file.
void SaveHolder::GatherAndSave() {
  try {
    broker->Publish(SaveGatherDataRequest{});
    Save();
  } catch (const std::exception& e) {
    Log::Errorf("Save failed: {}", e.what());
  }
}

void SaveHolder::Load() {
  if (data) return;
  const std::string path = SavePath();
  if (!FileStore::Exists(path)) {
    data.emplace();
    return;
  }
  try {
    data = SaveSerializer::Read(FileStore::ReadText(path));
  } catch (const std::exception& e) {
    const std::string what = "Can't load save file " + path + ": " + e.what();
    Log::Error(what);
    throw SaveFileError(what);
  }
}

void SaveHolder::Save() {
  if (!data) return;
  text.clear();
  SaveSerializer::WriteTo(text, *data);
  writer.Submit(SavePath(), text);
}

}  // namespace shelter::game
