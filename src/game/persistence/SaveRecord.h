#pragma once
// The seven record types the save store holds, each with the fixed tag that names it in the
// save file. A store slot holds exactly one of them, or a value from the file that is none
// of them (kept as it was and written back unchanged).
#include "game/buildings/Building.h"
#include "game/buildings/Chest.h"
#include "game/hero/Hero.h"
#include "game/junk/Junk.h"
#include "game/persistence/Inventory.h"
#include "game/persistence/Profile.h"
#include "game/tutorial/TutorialController.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string_view>
#include <type_traits>
#include <variant>

namespace shelter::game {

struct UntypedSaveValue {
  std::shared_ptr<const nlohmann::ordered_json> Json;
};

using SaveRecord = std::variant<Building::BuildingState, Chest::ChestState, Hero::HeroState, Inventory::InventoryData,
                                Junk::JunkState, Profile::ProfileData, TutorialController::TutorialState,
                                UntypedSaveValue>;

template <class T>
concept SaveRecordType =
    std::is_same_v<T, Building::BuildingState> || std::is_same_v<T, Chest::ChestState> ||
    std::is_same_v<T, Hero::HeroState> || std::is_same_v<T, Inventory::InventoryData> ||
    std::is_same_v<T, Junk::JunkState> || std::is_same_v<T, Profile::ProfileData> ||
    std::is_same_v<T, TutorialController::TutorialState>;

// The part after the comma of every tag: the module that holds the game's types.
inline constexpr std::string_view kSaveModuleName = "Shelter";

template <SaveRecordType T>
struct SaveRecordTag;
template <>
struct SaveRecordTag<Building::BuildingState> {
  static constexpr std::string_view value = "Building+BuildingState, Shelter";
};
template <>
struct SaveRecordTag<Chest::ChestState> {
  static constexpr std::string_view value = "Chest+ChestState, Shelter";
};
template <>
struct SaveRecordTag<Hero::HeroState> {
  static constexpr std::string_view value = "Hero+HeroState, Shelter";
};
template <>
struct SaveRecordTag<Inventory::InventoryData> {
  static constexpr std::string_view value = "Inventory+InventoryData, Shelter";
};
template <>
struct SaveRecordTag<Junk::JunkState> {
  static constexpr std::string_view value = "Junk+JunkState, Shelter";
};
template <>
struct SaveRecordTag<Profile::ProfileData> {
  static constexpr std::string_view value = "Profile+ProfileData, Shelter";
};
template <>
struct SaveRecordTag<TutorialController::TutorialState> {
  static constexpr std::string_view value = "TutorialController+TutorialState, Shelter";
};

}  // namespace shelter::game
