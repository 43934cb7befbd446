#pragma once
// The save file's text: indented JSON (two spaces, a blank after each colon) in which every
// object begins with a "$type" tag naming its type. Written by a streaming writer, so a
// save costs about one pass over the store; read through nlohmann::json. Reading rejects
// anything that is not a store (bad JSON, wrong value types, unknown tags) with
// SaveFileError; values in a map that are no record at all are kept and written back.
#include "game/persistence/SaveHolder.h"

#include <string>
#include <string_view>

namespace shelter::game {

class SaveSerializer {
 public:
  static constexpr std::string_view kRootTag = "SaveHolder+SaveData, Shelter";
  static constexpr std::string_view kHandlerMapTag = "SaveHolder+SaveData+HandlerMap, Shelter";
  static constexpr std::string_view kRecordMapTag = "SaveHolder+SaveData+RecordMap, Shelter";
  static constexpr std::string_view kVectorTag = "Vector3, Shelter";
  static constexpr std::string_view kInventoryItemTag = "InventoryItem, Shelter";

  static std::string Write(const SaveHolder::SaveData& data);
  // Appends to `out`, so a caller can keep one buffer across saves.
  static void WriteTo(std::string& out, const SaveHolder::SaveData& data);
  static SaveHolder::SaveData Read(std::string_view text);
};

}  // namespace shelter::game
