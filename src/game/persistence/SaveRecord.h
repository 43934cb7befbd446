#pragma once
// The seven record types the save store holds, each with the fixed tag that names it in the
// save file (the tags keep the names of the components the states are nested in). A store
// slot holds exactly one of them, or a value from the file that is none of them (kept as it
// was and written back unchanged).
#include "game/persistence/Inventory.h"
#include "game/persistence/Profile.h"
#include "game/persistence/SavedStates.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string_view>
#include <type_traits>
#include <variant>

namespace shelter::game {

struct UntypedSaveValue {
  std::shared_ptr<const nlohmann::ordered_json> Json;
};

using SaveRecord = std::variant<BuildingState, ChestState, HeroState, Inventory::InventoryData, JunkState,
                                Profile::ProfileData, TutorialState, UntypedSaveValue>;

template <class T>
concept SaveRecordType = std::is_same_v<T, BuildingState> || std::is_same_v<T, ChestState> ||
                         std::is_same_v<T, HeroState> || std::is_same_v<T, Inventory::InventoryData> ||
                         std::is_same_v<T, JunkState> || std::is_same_v<T, Profile::ProfileData> ||
                         std::is_same_v<T, TutorialState>;

// The part after the comma of every tag: the module that holds the game's types.
inline constexpr std::string_view kSaveModuleName = "Shelter";

template <SaveRecordType T>
struct SaveRecordTag;
template <>
struct SaveRecordTag<BuildingState> {
  static constexpr std::string_view value = "Building+BuildingState, Shelter";
};
template <>
struct SaveRecordTag<ChestState> {
  static constexpr std::string_view value = "Chest+ChestState, Shelter";
};
template <>
struct SaveRecordTag<HeroState> {
  static constexpr std::string_view value = "Hero+HeroState, Shelter";
};
template <>
struct SaveRecordTag<Inventory::InventoryData> {
  static constexpr std::string_view value = "Inventory+InventoryData, Shelter";
};
template <>
struct SaveRecordTag<JunkState> {
  static constexpr std::string_view value = "Junk+JunkState, Shelter";
};
template <>
struct SaveRecordTag<Profile::ProfileData> {
  static constexpr std::string_view value = "Profile+ProfileData, Shelter";
};
template <>
struct SaveRecordTag<TutorialState> {
  static constexpr std::string_view value = "TutorialController+TutorialState, Shelter";
};

}  // namespace shelter::game
