// A save of a large shelter: 10,000 junk records plus a typical save (hero, buildings,
// chests, tutorial, inventory, tool level). Compare the full save (gather, serialise, hand
// to the writer) and the serialisation alone with a bare nlohmann dump(2) of the same
// tree; the target is at most 1.5 times the bare dump, wall time against wall time. The
// disk's share (the writer thread's atomic, flushed replacement) is reported on its own.
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/di/Context.h"
#include "engine/platform/FileStore.h"
#include "game/core/MainSceneInstaller.h"
#include "game/persistence/ISaveHandler.h"
#include "game/persistence/OrderedJsonParser.h"
#include "game/persistence/SaveGatherDataRequest.h"
#include "game/persistence/SaveHolder.h"
#include "game/persistence/SaveSerializer.h"
#include "game/persistence/SceneSaveHandler.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

using namespace shelter;
using namespace shelter::game;

namespace {

constexpr int kJunkCount = 10000;

template <class Record, bool Record::*Field>
class FlagSavable : public Component, public ISavable {
 public:
  std::string key;
  bool value = false;
  std::string_view Key() const override { return key; }
  void WriteSave(ISaveHandler& handler) override {
    Record record;
    record.*Field = value;
    handler.AddData(key, record);
  }
  void ReadSave(ISaveHandler& handler) override {
    handler.TryGetData<Record>(key, [this](const Record& r) { value = r.*Field; });
  }
};
using JunkSavable = FlagSavable<Junk::JunkState, &Junk::JunkState::IsCleared>;
using BuildingSavable = FlagSavable<Building::BuildingState, &Building::BuildingState::IsBuilt>;
using ChestSavable = FlagSavable<Chest::ChestState, &Chest::ChestState::Collected>;
using TutorialSavable = FlagSavable<TutorialController::TutorialState, &TutorialController::TutorialState::IsShowed>;

class HeroSavable : public Component, public ISavable {
 public:
  std::string_view Key() const override { return "Hero"; }
  void WriteSave(ISaveHandler& handler) override { handler.AddData("Hero", Hero::HeroState{{12.5f, 0.f, -3.25f}}); }
  void ReadSave(ISaveHandler&) override {}
};

template <class T>
void Add(Scene& scene, GameObject& parent, const std::string& key, bool value) {
  T& savable = scene.CreateObject(key, &parent).AddComponent<T>();
  savable.key = key;
  savable.value = value;
}

class LargeShelter {
 public:
  LargeShelter() {
    Log::SetConsoleEnabled(false);
    folder = std::filesystem::temp_directory_path() / "shelter-save-bench";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    app.persistentDataPath = folder.string();
    scene = std::make_unique<Scene>(app);
    context = StartMainScene(*scene, [this] {
      GameObject& root = scene->CreateObject("SceneContext");
      root.AddComponent<SceneContext>();
      root.AddComponent<MainSceneInstaller>();
      GameObject& level = scene->CreateObject("Level");
      level.AddComponent<SceneSaveHandler>().guid = "6f1c2a9e-3b7d-4e58-9a10-c2d4e6f80a1b";
      level.AddComponent<HeroSavable>();
      Add<TutorialSavable>(*scene, level, "Tutorial", true);
      Random random(7);
      for (int i = 0; i < 20; ++i) Add<BuildingSavable>(*scene, level, random.GuidText(), i % 2 == 0);
      for (int i = 0; i < 10; ++i) Add<ChestSavable>(*scene, level, random.GuidText(), i % 3 == 0);
      for (int i = 0; i < kJunkCount; ++i) Add<JunkSavable>(*scene, level, random.GuidText(), i % 2 == 0);
    });
    Profile& profile = context->container()->Resolve<Profile>();
    for (int type = 0; type < 4; ++type) profile.AddResources(InventoryItem(type, 100u * static_cast<unsigned>(type + 1)));
    profile.ToolsProgression()->SetToolsLevel(3);
    holder().ForceSave();
  }
  ~LargeShelter() {
    scene.reset();
    std::filesystem::remove_all(folder);
  }

  SaveHolder& holder() { return context->container()->Resolve<SaveHolder>(); }

  Application app;
  std::unique_ptr<Scene> scene;
  SceneContext* context = nullptr;
  std::filesystem::path folder;
};

LargeShelter& Shelter() {
  static LargeShelter shelter;
  return shelter;
}

// Wall time of one bare nlohmann dump(2) of the store's tree, the best of a few runs.
double BareDumpSeconds() {
  const auto tree = ParseOrderedJson(SaveSerializer::Write(*Shelter().holder().Store()));
  double best = 1e9;
  for (int run = 0; run < 15; ++run) {
    const auto start = std::chrono::steady_clock::now();
    std::string text = tree.dump(2);
    benchmark::DoNotOptimize(text.data());
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

// What a save costs the game's thread: gather, copy the store into the snapshot and hand
// it to the writer thread, which serialises it (idle at the start: saves come 45 seconds
// apart). Reports the ratio to
// the bare dump as a counter ("vs_dump", the target is at most 1.5).
void BM_GatherSerialiseWrite(benchmark::State& state) {
  SaveHolder& holder = Shelter().holder();
  const double bare = BareDumpSeconds();
  double total = 0;
  for (auto _ : state) {
    state.PauseTiming();
    holder.WaitForWrites();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    holder.ForceSave();
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  holder.WaitForWrites();
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(Shelter().folder / "save.txt"));
  state.counters["vs_dump"] = total / static_cast<double>(state.iterations()) / bare;
}
BENCHMARK(BM_GatherSerialiseWrite)->Unit(benchmark::kMillisecond);

void BM_GatherOnly(benchmark::State& state) {
  MessageBroker& broker = Shelter().context->container()->Resolve<MessageBroker>();
  for (auto _ : state) broker.Publish(SaveGatherDataRequest{});
}
BENCHMARK(BM_GatherOnly)->Unit(benchmark::kMillisecond);

void BM_Serialise(benchmark::State& state) {
  const SaveHolder::SaveData& store = *Shelter().holder().Store();
  std::string buffer;
  for (auto _ : state) {
    buffer.clear();
    SaveSerializer::WriteTo(buffer, store);
    benchmark::DoNotOptimize(buffer.data());
  }
}
BENCHMARK(BM_Serialise)->Unit(benchmark::kMillisecond);

// Until the file is on the disk: the save above plus the writer thread's durable
// replacement (write beside, flush to the disk, rename), which no frame waits for.
void BM_SaveUntilOnDisk(benchmark::State& state) {
  SaveHolder& holder = Shelter().holder();
  for (auto _ : state) {
    holder.ForceSave();
    holder.WaitForWrites();
  }
}
BENCHMARK(BM_SaveUntilOnDisk)->Unit(benchmark::kMillisecond);

void BM_WriteOnly(benchmark::State& state) {
  const std::string text = SaveSerializer::Write(*Shelter().holder().Store());
  const std::string path = Shelter().holder().SavePath();
  for (auto _ : state) FileStore::ReplaceText(path, text);
}
BENCHMARK(BM_WriteOnly)->Unit(benchmark::kMillisecond);

void BM_BareNlohmannDump(benchmark::State& state) {
  const auto tree = ParseOrderedJson(SaveSerializer::Write(*Shelter().holder().Store()));
  for (auto _ : state) {
    std::string text = tree.dump(2);
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_BareNlohmannDump)->Unit(benchmark::kMillisecond);

void BM_Read(benchmark::State& state) {
  const std::string text = SaveSerializer::Write(*Shelter().holder().Store());
  for (auto _ : state) benchmark::DoNotOptimize(SaveSerializer::Read(text));
}
BENCHMARK(BM_Read)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
