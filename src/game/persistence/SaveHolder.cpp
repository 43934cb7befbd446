#include "game/persistence/SaveHolder.h"

#include "engine/core/Application.h"
#include "engine/core/IntervalTimer.h"
#include "engine/core/Log.h"
#include "engine/core/MessageBroker.h"
#include "engine/platform/FileStore.h"
#include "engine/platform/PlayerNotice.h"
#include "game/persistence/LoadDataRequest.h"
#include "game/persistence/SaveGatherDataRequest.h"
#include "game/persistence/SaveSerializer.h"

#include <fmt/format.h>

#include <chrono>
#include <ctime>

namespace shelter::game {

SaveRecord& SaveHolder::SaveData::Slot(std::string_view key, std::string_view secondaryKey) {
  if (!Data) Data.emplace();
  std::size_t handler = lastHandler_;
  std::optional<RecordMap>* records = Data->Find(key, handler);
  if (!records) {
    records = &Data->Set(key, RecordMap{});
    handler = Data->size() - 1;
  }
  if (!*records) records->emplace();
  // The record hint belongs to the handler it was found in.
  if (handler != lastHandler_) lastRecord_ = static_cast<std::size_t>(-1);
  lastHandler_ = handler;
  if (SaveRecord* existing = (*records)->Find(secondaryKey, lastRecord_)) return *existing;
  lastRecord_ = (*records)->size();
  return (*records)->Set(secondaryKey, SaveRecord{});
}

void SaveHolder::SaveData::AssignForWriting(const SaveData& from) {
  if (!from.Data) {
    Data.reset();
    return;
  }
  if (!Data) Data.emplace();
  Data->AssignForWalking(*from.Data, [](std::optional<RecordMap>& to, const std::optional<RecordMap>& records) {
    if (!records) {
      to.reset();
      return;
    }
    if (!to) to.emplace();
    to->AssignForWalking(*records, [](SaveRecord& record, const SaveRecord& stored) { record = stored; });
  });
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

namespace {

// The damaged file's new name: "save.txt.damaged-20261224-081500" (UTC).
std::string DamagedName(const std::string& path) {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
  return path + ".damaged-" + stamp;
}

}  // namespace

SaveHolder::SaveHolder(Application& application, IntervalTimers& timers)
    : writer([this](const std::string& what) { NotSaving(what); }),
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
    NotSaving(e.what());
  }
}

// Said at every failure, so no log of a session that loses its progress reads as if it
// saved; the player is told once.
void SaveHolder::NotSaving(std::string_view why) {
  Log::Errorf("Save failed: {}; progress is not being saved", why);
  if (!playerTold.exchange(true)) PlayerNotice::Post(std::string(kNotSavingNotice));
}

void SaveHolder::Load() {
  if (data) return;
  const std::string path = SavePath();
  if (!FileStore::Exists(path)) {
    data.emplace();
    return;
  }
  std::string content;
  try {
    content = FileStore::ReadText(path);
  } catch (const std::exception& e) {
    Refuse(fmt::format("Can't load save file {}: {}", path, e.what()));
  }
  try {
    data = SaveSerializer::Read(content);
    loadFailure.clear();
    return;
  } catch (const SaveFileError& e) {
    KeepAside(path, e.what());
  }
}

// A file that is no save (damaged, or some other JSON) is never written over: its bytes go
// aside under a name of their own and this session starts a new save, which it keeps.
void SaveHolder::KeepAside(const std::string& path, std::string_view why) {
  std::string aside;
  try {
    aside = FileStore::MoveAside(path, DamagedName(path));
  } catch (const std::exception& e) {
    Refuse(fmt::format("Can't load save file {}: {}; it stays as it is ({})", path, why, e.what()));
  }
  Log::Errorf("Can't load save file {}: {}. Kept it as {}; this session saves anew", path, why, aside);
  data.emplace();
  loadFailure.clear();
}

// The file is left alone and the store unloaded: every later record request tries again,
// and every save says that nothing is saved.
void SaveHolder::Refuse(const std::string& what) {
  Log::Error(what);
  loadFailure = what;
  throw SaveFileError(what);
}

void SaveHolder::Save() {
  if (!data) {
    if (!loadFailure.empty()) NotSaving(loadFailure);
    return;
  }
  // The writer may still be serialising the previous snapshot (saves come 45 seconds apart,
  // but quit and teardown save back to back).
  writer.Wait();
  snapshot.AssignForWriting(*data);
  writer.Submit(SavePath(), [this](std::string& out) { SaveSerializer::WriteTo(out, snapshot); });
}

}  // namespace shelter::game
