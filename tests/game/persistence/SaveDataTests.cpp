// The in-memory store and what the reader makes of bad or unusual files.
#include "engine/core/Log.h"
#include "game/buildings/Building.h"
#include "game/buildings/Chest.h"
#include "game/hero/Hero.h"
#include "game/junk/Junk.h"
#include "game/persistence/SaveHolder.h"
#include "game/persistence/SaveSerializer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace shelter::game {
namespace {

using ::testing::HasSubstr;

// Looks at the level alone, so warnings and lower lines don't count as errors.
bool AnyErrors(const LogCapture& log) {
  for (const auto& line : log.Lines())
    if (line.level == LogLevel::Error) return true;
  return false;
}

// The group key and the record key together name a slot, and the record's type is no part of it.
// Storing another type under the same pair therefore replaces the earlier record instead of
// standing beside it.
TEST(SaveData, OneSlotPerKeyPairWhateverTheRecordType) {
  SaveHolder::SaveData data;
  data.SetSaveData("g", "k", Building::BuildingState{true});
  data.SetSaveData("g", "k", Building::BuildingState{false});
  data.SetSaveData("g", "", Junk::JunkState{true});
  EXPECT_EQ(data.GetSaveData<Building::BuildingState>("g", "k")->IsBuilt, false);
  EXPECT_TRUE(data.GetSaveData<Junk::JunkState>("g", "")->IsCleared);

  // The slot held a building state with IsBuilt false. Once the chest state is in, asking for the
  // building state finds nothing, while the empty key keeps its junk state.
  data.SetSaveData("g", "k", Chest::ChestState{true});
  EXPECT_FALSE(data.GetSaveData<Building::BuildingState>("g", "k").has_value());
  EXPECT_TRUE(data.GetSaveData<Chest::ChestState>("g", "k")->Collected);
  // Three writes to "k" and one to "" leave two entries. The inner map sits in an optional because
  // a file may hold null in its place, hence value().
  ASSERT_EQ(data.Data->Find("g")->value().size(), 2u);
}

// Three ways to miss: the right keys with another type, an unknown record key, and an unknown
// group. Callers ask for records that may not exist yet, so none of these may log; a null map,
// tested further down, does.
TEST(SaveData, AbsentAndWrongTypeReadAsAbsentWithoutALogLine) {
  SaveHolder::SaveData data;
  data.SetSaveData("g", "k", Building::BuildingState{true});
  LogCapture log;
  EXPECT_FALSE(data.GetSaveData<Junk::JunkState>("g", "k").has_value());
  EXPECT_FALSE(data.GetSaveData<Building::BuildingState>("g", "other").has_value());
  EXPECT_FALSE(data.GetSaveData<Building::BuildingState>("other", "k").has_value());
  EXPECT_TRUE(log.Lines().empty());
}

TEST(SaveData, KeysKeepInsertionOrderAfterReplacements) {
  SaveHolder::SaveData data;
  for (const char* key : {"b", "a", "c"}) data.SetSaveData("g", key, Junk::JunkState{});
  // Replacing "a" must change its value where it stands. Removing and adding it again would give
  // b, c, a and reorder the written file.
  data.SetSaveData("g", "a", Junk::JunkState{true});
  std::vector<std::string> keys;
  for (const auto& [key, record] : data.Data->Find("g")->value()) keys.emplace_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"b", "a", "c"}));
}

// Each text must end in a SaveFileError whose message contains the given part. For faults inside
// the store that part mostly carries the path to the bad value, such as Data/g/k/IsCleared, so a
// lost path fails the test as well.
TEST(SaveReader, RejectsWhatIsNoStoreWithAClearError) {
  struct Case {
    const char* name;
    std::string text;
    const char* message;
  };
  // Neither deep text is ever closed, so a reader that went on to the end would call it invalid
  // JSON. Expecting the depth message shows that the limit of 128 levels is applied on the way
  // down, long before a million levels are open.
  const std::string deepArrays(1'000'000, '[');
  std::string deepObjects;
  for (int i = 0; i < 1'000'000; ++i) deepObjects += R"({"a":)";
  // The root must carry its tag, so even an empty object is refused. The integer cases sit just
  // outside their ranges: -1 for the unsigned count, and 2147483648 for the type, one above the
  // largest signed 32-bit value. A level of 1.5 is refused, not rounded.
  const Case cases[] = {
      {"empty", "", "not valid JSON"},
      {"truncated", R"({"$type": "SaveHolder+SaveData, Shelter", "Data": {)", "not valid JSON"},
      {"not json", "save me", "not valid JSON"},
      {"array at top", "[]", "expected an object"},
      {"other root tag", R"({"$type": "Junk+JunkState, Shelter"})", "expected \"SaveHolder+SaveData, Shelter\""},
      {"no root tag", R"({"a": "b"})", "not a save: no \"$type\""},
      {"untagged store", R"({"Data": {}})", "not a save: no \"$type\""},
      {"empty object", "{}", "not a save: no \"$type\""},
      {"arrays a million deep", deepArrays, "nested deeper than 128 levels"},
      {"objects a million deep", R"({"$type": "SaveHolder+SaveData, Shelter", "Data": )" + deepObjects,
       "nested deeper than 128 levels"},
      {"data not a map", R"({"$type": "SaveHolder+SaveData, Shelter", "Data": 3})", "Data: expected a map"},
      {"inner not a map", R"({"$type": "SaveHolder+SaveData, Shelter", "Data": {"g": [1]}})", "Data/g: expected a map of records"},
      {"unknown tag", R"({"$type": "SaveHolder+SaveData, Shelter", "Data": {"g": {"k": {"$type": "Dragon+DragonState, Shelter"}}}})", "unknown type"},
      {"tag not a string", R"({"$type": "SaveHolder+SaveData, Shelter", "Data": {"g": {"k": {"$type": 7}}}})", "Data/g/k: \"$type\" is not a string"},
      {"bool as string", R"({"$type": "SaveHolder+SaveData, Shelter", "Data": {"g": {"k": {"$type": "Junk+JunkState, Shelter", "IsCleared": "yes"}}}})",
       "Data/g/k/IsCleared: expected true or false"},
      {"count negative",
       R"({"$type": "SaveHolder+SaveData, Shelter", "Data": {"g": {"k": {"$type": "Inventory+InventoryData, Shelter", "Items": [{"ItemCount": -1}]}}}})",
       "Items[0]/ItemCount: integer out of range"},
      {"type too large",
       R"({"$type": "SaveHolder+SaveData, Shelter", "Data": {"g": {"k": {"$type": "Inventory+InventoryData, Shelter", "Items": [{"ItemType": 2147483648}]}}}})",
       "Items[0]/ItemType: integer out of range"},
      {"level as float", R"({"$type": "SaveHolder+SaveData, Shelter", "Data": {"g": {"k": {"$type": "Profile+ProfileData, Shelter", "ToolsProgression": 1.5}}}})",
       "ToolsProgression: expected an integer"},
      {"items not a list", R"({"$type": "SaveHolder+SaveData, Shelter", "Data": {"g": {"k": {"$type": "Inventory+InventoryData, Shelter", "Items": {}}}}})",
       "Items: expected a list"},
      {"position not a vector", R"({"$type": "SaveHolder+SaveData, Shelter", "Data": {"g": {"k": {"$type": "Hero+HeroState, Shelter", "Position": 1}}}})",
       "Position: expected a vector object"},
      {"coordinate as text", R"({"$type": "SaveHolder+SaveData, Shelter", "Data": {"g": {"k": {"$type": "Hero+HeroState, Shelter", "Position": {"x": "1"}}}}})",
       "Position/x: expected a number"},
      {"item of other type",
       R"({"$type": "SaveHolder+SaveData, Shelter", "Data": {"g": {"k": {"$type": "Inventory+InventoryData, Shelter", "Items": [{"$type": "Vector3, Shelter"}]}}}})",
       "tagged \"Vector3, Shelter\""},
  };
  // Only SaveFileError is caught here, so an exception of another type escaping from the JSON
  // library would fail the test too.
  for (const Case& c : cases) {
    try {
      SaveSerializer::Read(c.text);
      ADD_FAILURE() << c.name << ": read without error";
    } catch (const SaveFileError& e) {
      EXPECT_THAT(e.what(), HasSubstr(c.message)) << c.name;
    }
  }
}

// Only the coordinates are read from a position: magnitude as text and normalized as a list would
// be type errors if they were looked at. The missing z stays 0, which gives (1, -2.5, 0).
TEST(SaveReader, TakesCoordinatesAndIgnoresDerivedAndUnknownMembers) {
  const auto data = SaveSerializer::Read(R"({"$type": "SaveHolder+SaveData, Shelter", "Data": {"g": {"Hero": {"$type": "Hero+HeroState, Shelter",
      "Position": {"x": 1, "y": -2.5, "magnitude": "whatever", "normalized": [], "extra": {}}, "Extra": 1}}}})");
  const auto hero = data.GetSaveData<Hero::HeroState>("g", "Hero");
  ASSERT_TRUE(hero.has_value());
  EXPECT_EQ(hero->Position, glm::vec3(1.f, -2.5f, 0.f));
}

// Both numbers are finite as doubles but too large for a float, whose limit is about 3.4e38. They
// become infinities with their sign kept and the file is still accepted, unlike integers out of
// range, which are refused.
TEST(SaveReader, CoordinatesBeyondFloatRangeSaturate) {
  const auto data = SaveSerializer::Read(
      R"({"$type": "SaveHolder+SaveData, Shelter", "Data": {"g": {"Hero": {"$type": "Hero+HeroState, Shelter", "Position": {"x": 1e39, "y": -1e300}}}}})");
  const auto hero = data.GetSaveData<Hero::HeroState>("g", "Hero");
  ASSERT_TRUE(hero.has_value());
  EXPECT_TRUE(std::isinf(hero->Position.x) && hero->Position.x > 0);
  EXPECT_TRUE(std::isinf(hero->Position.y) && hero->Position.y < 0);
}

// A null map is kept apart from a missing one: looking into it logs an error and gives nothing,
// and storing a record creates the map. The same holds one level up, where Data itself is null and
// a single store has to create both the outer map and the group.
TEST(SaveReader, NullMapsAreLoggedFaultsOnLookupAndHealWhenWritten) {
  SaveHolder::SaveData data = SaveSerializer::Read(R"({"$type": "SaveHolder+SaveData, Shelter", "Data": {"g": null, "h": {}}})");
  {
    LogCapture log;
    EXPECT_FALSE(data.GetSaveData<Junk::JunkState>("g", "k").has_value());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Can't look up save data \"g\"/\"k\": the map of \"g\" is null"));
  }
  // Untouched, the null is written back as it was; a record stored under it replaces it.
  EXPECT_THAT(SaveSerializer::Write(data), HasSubstr("\"g\": null"));
  data.SetSaveData("g", "k", Junk::JunkState{true});
  EXPECT_TRUE(data.GetSaveData<Junk::JunkState>("g", "k")->IsCleared);

  SaveHolder::SaveData nullRoot = SaveSerializer::Read(R"({"$type": "SaveHolder+SaveData, Shelter", "Data": null})");
  LogCapture log;
  EXPECT_FALSE(nullRoot.GetSaveData<Junk::JunkState>("g", "k").has_value());
  EXPECT_TRUE(AnyErrors(log));
  nullRoot.SetSaveData("g", "k", Junk::JunkState{true});
  EXPECT_TRUE(nullRoot.GetSaveData<Junk::JunkState>("g", "k").has_value());
}

TEST(SaveReader, ValuesThatAreNoRecordReadAsAbsentAndAreWrittenBackUnchanged) {
  // The text is already in the writer's own layout, with its indentation, member order and map
  // tags, so the result can be compared as a whole string. The untagged object mixes an integer, a
  // fraction, a string and an empty object to show that nested values come back unchanged as well.
  const std::string text = R"({
  "$type": "SaveHolder+SaveData, Shelter",
  "Data": {
    "$type": "SaveHolder+SaveData+HandlerMap, Shelter",
    "g": {
      "$type": "SaveHolder+SaveData+RecordMap, Shelter",
      "nothing": null,
      "untagged": {
        "IsCleared": true,
        "list": [
          1,
          2.5,
          "three",
          {}
        ]
      },
      "number": 4
    }
  }
})";
  const SaveHolder::SaveData data = SaveSerializer::Read(text);
  LogCapture log;
  // None of the three can be a junk state, not even the untagged object with a fitting IsCleared
  // member: without a tag it isn't taken for a record.
  for (const char* key : {"nothing", "untagged", "number"}) EXPECT_FALSE(data.GetSaveData<Junk::JunkState>("g", key));
  EXPECT_FALSE(AnyErrors(log));
  EXPECT_EQ(SaveSerializer::Write(data), text);
}

// Below the root, gaps are filled instead of refused. The item without a tag or count reads as
// type 3 with count 0, and the profile without a level reads as level 0. A store without Data gets
// an empty map, not the null map that an explicit null gives.
TEST(SaveReader, MissingTagsAndMembersTakeDefaults) {
  const auto data = SaveSerializer::Read(R"({"$type": "SaveHolder+SaveData, Shelter", "Data": {"g": {"i": {"$type": "Inventory+InventoryData, Shelter",
      "Items": [{"ItemType": 3}]}, "p": {"$type": "Profile+ProfileData, Shelter"}}}})");
  EXPECT_EQ(data.GetSaveData<Inventory::InventoryData>("g", "i")->Items, std::vector<InventoryItem>{InventoryItem(3, 0)});
  EXPECT_EQ(data.GetSaveData<Profile::ProfileData>("g", "p")->ToolsProgression, 0);
  EXPECT_TRUE(SaveSerializer::Read(R"({"$type": "SaveHolder+SaveData, Shelter"})").Data->empty());
}

}  // namespace
}  // namespace shelter::game
