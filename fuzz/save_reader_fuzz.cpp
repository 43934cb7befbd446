// The save file reader against arbitrary bytes: it must either reject the text with
// SaveFileError or give a store that writes back to text it reads again unchanged, and no
// lookup into such a store may fail.
#include "engine/core/Log.h"
#include "game/persistence/SaveHolder.h"
#include "game/persistence/SaveSerializer.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace shelter;
using namespace shelter::game;

namespace {

// Asks for every record as a T whatever type was stored, so mismatched types are tried along with
// matching ones. Results are dropped: a failure shows as a crash or an escaping exception.
template <SaveRecordType T>
void LookUpEverywhere(const SaveHolder::SaveData& data) {
  // With no Data map there is nothing to walk, so one lookup with fixed names covers that case.
  if (!data.Data) {
    (void)data.GetSaveData<T>("global", "inventory");
    return;
  }
  for (const auto& [guid, records] : *data.Data) {
    (void)data.GetSaveData<T>(guid, "missing");
    // A guid may map to null records. The lookup of "missing" comes before this test so that it
    // also runs on such an entry.
    if (!records) continue;
    for (const auto& [key, record] : *records) (void)data.GetSaveData<T>(guid, key);
  }
}

void LookUpAllTypes(const SaveHolder::SaveData& data) {
  LookUpEverywhere<Building::BuildingState>(data);
  LookUpEverywhere<Chest::ChestState>(data);
  LookUpEverywhere<Hero::HeroState>(data);
  LookUpEverywhere<Inventory::InventoryData>(data);
  LookUpEverywhere<Junk::JunkState>(data);
  LookUpEverywhere<Profile::ProfileData>(data);
  LookUpEverywhere<TutorialController::TutorialState>(data);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Log::SetConsoleEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  SaveHolder::SaveData data;
  try {
    data = SaveSerializer::Read(text);
  } catch (const SaveFileError&) {
    return 0;
  }
  LookUpAllTypes(data);
  const std::string written = SaveSerializer::Write(data);
  SaveHolder::SaveData reread;
  try {
    // Unlike the fuzz input, text from Write has to be accepted, so a rejection here aborts.
    reread = SaveSerializer::Read(written);
  } catch (const SaveFileError& e) {
    std::fprintf(stderr, "written store does not read back: %s\n", e.what());
    std::abort();
  }
  // Compares the two written texts and not the fuzz input, which may be laid out differently from
  // what Write produces.
  if (SaveSerializer::Write(reread) != written) {
    std::fprintf(stderr, "written store changes on a second round trip\n");
    std::abort();
  }
  return 0;
}
