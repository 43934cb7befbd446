#pragma once
// The one store of everything kept between runs: handler guid -> record key -> record.
// The file is read once, at the first record anybody reads or writes; from then on the
// store only writes, whole, after publishing SaveGatherDataRequest so every savable has put
// its current state in first. Saves come every 45 seconds, on focus loss, on quit, on
// container teardown and when forced.
//
// A file that is not a save (damaged, or JSON of something else) is moved aside, never
// written over, and the session saves anew. Every failed save logs that progress is not
// being saved, and the player is told once.
//
// A save gathers on the caller's thread (every savable writes its record, as the trigger's
// publish asks) and copies the store into a snapshot; serialising the snapshot and the
// durable file replacement are left to a writer thread, so no frame waits on a large
// store's text or on the disk. The teardown save waits for it: when the container is gone,
// the file is on the disk.
#include "engine/core/MessageBroker.h"
#include "engine/core/Subscription.h"
#include "engine/di/Container.h"
#include "engine/platform/BackgroundFileWriter.h"
#include "game/persistence/OrderedStringMap.h"
#include "game/persistence/SaveFileError.h"
#include "game/persistence/SaveRecord.h"

#include <atomic>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace shelter {
class Application;
class IntervalTimers;
}  // namespace shelter

namespace shelter::game {

class SaveHolder final : public IInitializable, public IDisposable {
 public:
  struct SaveData {
    using RecordMap = OrderedStringMap<SaveRecord>;
    // A map the file stored as null stays null until a record is stored under its key;
    // looking into it is a logged fault that reads as absent.
    using HandlerMap = OrderedStringMap<std::optional<RecordMap>>;

    std::optional<HandlerMap> Data;

    SaveData() : Data(HandlerMap{}) {}

    template <SaveRecordType T>
    void SetSaveData(std::string_view key, std::string_view secondaryKey, T record) {
      Slot(key, secondaryKey) = std::move(record);
    }
    // Becomes a copy of `from` to be serialised, not searched (see AssignForWalking).
    void AssignForWriting(const SaveData& from);

    template <SaveRecordType T>
    std::optional<T> GetSaveData(std::string_view key, std::string_view secondaryKey) const {
      const SaveRecord* found = Lookup(key, secondaryKey);
      if (!found) return std::nullopt;
      if (const T* record = std::get_if<T>(found)) return *record;
      return std::nullopt;
    }

   private:
    SaveRecord& Slot(std::string_view key, std::string_view secondaryKey);
    const SaveRecord* Lookup(std::string_view key, std::string_view secondaryKey) const;

    // Where the last record was stored: a gather stores records in the store's own order.
    std::size_t lastHandler_ = 0;
    std::size_t lastRecord_ = 0;
  };

  static constexpr std::string_view kFileName = "save.txt";
  // Shown once per store on the desktop when a save fails.
  static constexpr std::string_view kNotSavingNotice = "无法保存进度！这次游戏的进度可能会丢失。";
  static constexpr double kAutoSavePeriod = 45.0;

  SaveHolder(Application& application, IntervalTimers& timers);
  ~SaveHolder() override;
  SaveHolder(const SaveHolder&) = delete;
  SaveHolder& operator=(const SaveHolder&) = delete;

  void Inject(Injector& in) { in(broker); }

  void Initialize() override;
  void Dispose() override;
  // Gathers and hands the file to the writer now; a failure is logged, never thrown.
  void ForceSave();
  // Returns once every save so far is on the disk (or has failed and been logged).
  void WaitForWrites();

  // Both load the file first if nobody has yet; a damaged file throws SaveFileError.
  template <SaveRecordType T>
  void AddSaveData(std::string_view key, std::string_view secondaryKey, T record) {
    Load();
    data->SetSaveData(key, secondaryKey, std::move(record));
  }
  template <SaveRecordType T>
  std::optional<T> LoadSaveData(std::string_view key, std::string_view secondaryKey) {
    Load();
    return data->GetSaveData<T>(key, secondaryKey);
  }

  std::string SavePath() const;
  bool IsLoaded() const { return data.has_value(); }
  // The store as it is in memory; null until loaded.
  const SaveData* Store() const { return data ? &*data : nullptr; }

 private:
  void Load();
  void Save();
  void GatherAndSave();
  void NotSaving(std::string_view why);
  void KeepAside(const std::string& path, std::string_view why);
  [[noreturn]] void Refuse(const std::string& what);

  MessageBroker* broker = nullptr;
  SubscriptionSet disposable;
  std::optional<SaveData> data;
  // Why the file could not be loaded, while the store stays unloaded for it.
  std::string loadFailure;
  std::atomic<bool> playerTold{false};
  // The store as the last save gathered it, serialised by the writer thread; kept between
  // saves so copying a large store into it reuses its buffers. Declared before the writer,
  // whose thread reads it until the writer is gone.
  SaveData snapshot;
  BackgroundFileWriter writer;
  Application& application;
  IntervalTimers& timers;
};

}  // namespace shelter::game
