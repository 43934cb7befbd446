// The save file as a whole: the committed golden files, restoring every record from them,
// and the layout rules checked against nlohmann's own dump.
#include "engine/platform/TempFolder.h"
#include "game/persistence/SaveSerializer.h"
#include "game/persistence/SaveTestWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace shelter::game {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using namespace testing;

constexpr const char* kSceneGuid = "6f1c2a9e-3b7d-4e58-9a10-c2d4e6f80a1b";

// Binary mode keeps line ends as they are, which byte-for-byte comparisons need. A file that can't
// be opened gives an empty string and no error here.
std::string Fixture(const std::string& name) {
  std::ifstream in(std::string(SHELTER_TEST_DATA) + "/persistence/" + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Plain pointers to objects owned by the world's scene; they are valid only while that scene
// lives.
struct Owners {
  HeroStandIn* hero = nullptr;
  JunkStandIn* junk = nullptr;
  BuildingStandIn* building = nullptr;
  ChestStandIn* chest = nullptr;
  TutorialStandIn* tutorial = nullptr;
};

// The guids passed here become keys in the save file. Both writing and restoring build their level
// through this function, so the records find their owners again; changing an id means changing the
// golden files too.
Owners BuildLevel(SaveWorld& world) {
  Owners owners;
  GameObject& level = world.AddHandler(kSceneGuid);
  owners.hero = &AddStandIn<HeroStandIn>(level, "Hero");
  owners.junk = &AddStandIn<JunkStandIn>(level, "Junk", "3d0f5e7a-1c2b-4a69-8e4d-5b6a7c8d9e0f");
  owners.building = &AddStandIn<BuildingStandIn>(level, "Building", "a1b2c3d4-e5f6-4789-8abc-def012345678");
  owners.chest = &AddStandIn<ChestStandIn>(level, "Chest", "0c9d8e7f-6a5b-4c3d-9e2f-1a0b9c8d7e6f");
  owners.tutorial = &AddStandIn<TutorialStandIn>(level, "Tutorial", "Tutorial");
  return owners;
}

class SaveFile : public ::testing::Test {
 protected:
  // Plays the golden run: a cleared junk, a built building, a shown tutorial, two resource
  // types and tool level 3, then a forced save.
  void SaveGoldenRun(glm::vec3 heroPosition) {
    SaveWorld world(folder.path());
    Owners owners;
    // The level is built inside the callback, as part of the start, so that its objects are
    // present when the store hands out its records.
    world.Start([&](Scene&) { owners = BuildLevel(world); });
    owners.hero->position = heroPosition;
    owners.junk->value = true;
    owners.building->value = true;
    owners.tutorial->value = true;
    world.profile().AddResources(InventoryItem(0, 120));
    world.profile().AddResources(InventoryItem(2, 7));
    world.profile().ToolsProgression()->SetToolsLevel(3);
    world.holder().ForceSave();
    // The write may still be under way when ForceSave returns, so reading the file at once could
    // find old content or none. It is then read while world still lives, because the teardown
    // saves once more.
    world.holder().WaitForWrites();
    written = folder.Read("save.txt");
  }

  shelter::testing::TempFolder folder;
  std::string written;
};

TEST_F(SaveFile, GoldenRunWritesTheCommittedFileByteForByte) {
  SaveGoldenRun(glm::vec3(0.f));
  EXPECT_EQ(written, Fixture("golden_save.txt"));
  // At the origin the position is the zero vector, which is its own normal, so no "normalized"
  // member is written.
  EXPECT_THAT(written, Not(HasSubstr("normalized")));
}

TEST_F(SaveFile, HeroOffTheOriginWritesTheNormalizedChain) {
  // The vector has length 5, so it gets a normal of (0.6, 0.8, 0) nested inside it.
  SaveGoldenRun(glm::vec3(3.f, 4.f, 0.f));
  EXPECT_EQ(written, Fixture("golden_save_hero_moved.txt"));
}

TEST_F(SaveFile, ANewRunRestoresEveryRecordOfTheGoldenFile) {
  for (const char* name : {"golden_save.txt", "golden_save_hero_moved.txt"}) {
    // Has to be in place before the start, which reads it. The world of the previous round is gone
    // by then, so its last save can't overwrite this fixture.
    folder.Write("save.txt", Fixture(name));
    SaveWorld world(folder.path());
    Owners owners;
    world.Start([&](Scene&) { owners = BuildLevel(world); });
    const glm::vec3 expected = std::string(name) == "golden_save.txt" ? glm::vec3(0.f) : glm::vec3(3.f, 4.f, 0.f);
    EXPECT_EQ(owners.hero->position, expected) << name;
    EXPECT_TRUE(owners.junk->value) << name;
    EXPECT_TRUE(owners.building->value) << name;
    // The golden run leaves the chest alone, so its record must bring back false and not just
    // something set.
    EXPECT_FALSE(owners.chest->value) << name;
    EXPECT_TRUE(owners.tutorial->value) << name;
    const auto items = world.profile().Inventory().Items();
    EXPECT_THAT(std::vector<InventoryItem>(items.begin(), items.end()), ElementsAre(InventoryItem(0, 120), InventoryItem(2, 7)));
    EXPECT_EQ(world.profile().ToolsProgression()->ToolsLevel(), 3) << name;
    world.holder().ForceSave();
    world.holder().WaitForWrites();
    EXPECT_EQ(folder.Read("save.txt"), Fixture(name)) << "a load and save changes the file";
  }
}

TEST(SaveFileLayout, MatchesNlohmannsIndentedDumpOfTheSameText) {
  const std::string golden = Fixture("golden_save_hero_moved.txt");
  ASSERT_FALSE(golden.empty());
  // One comparison covers indents, member order, escapes and number formats. As dump adds no line
  // break at the end, the golden file must end without one.
  EXPECT_EQ(nlohmann::ordered_json::parse(golden).dump(2), golden);
}

TEST(SaveFileLayout, FloatsUseTheShortestFormThatReadsBackAndWholeValuesKeepAPoint) {
  struct Case {
    float x;
    const char* text;
  };
  // The float nearest to 0.1 is about 0.100000001490116, but "0.1" is enough to read the same
  // float back, so that is what must be written. Whole values get ".0", so that they stay
  // floating-point numbers for a JSON parser.
  const Case cases[] = {{0.f, "\"x\": 0.0,"},     {-0.f, "\"x\": -0.0,"},   {1.f, "\"x\": 1.0,"},
                        {0.1f, "\"x\": 0.1,"},    {-2.5f, "\"x\": -2.5,"},  {1e-7f, "\"x\": 1e-07,"},
                        {123456.f, "\"x\": 123456.0,"}, {16777216.f, "\"x\": 16777216.0,"}};
  for (const Case& c : cases) {
    SaveHolder::SaveData data;
    data.SetSaveData("g", "Hero", Hero::HeroState{{c.x, 0.f, 0.f}});
    const std::string text = SaveSerializer::Write(data);
    EXPECT_THAT(text, HasSubstr(c.text)) << c.x;
    const auto back = SaveSerializer::Read(text).GetSaveData<Hero::HeroState>("g", "Hero");
    ASSERT_TRUE(back.has_value());
    // 0.0 and -0.0 compare equal, so a lost minus sign would only show in the sign bit.
    EXPECT_EQ(std::signbit(back->Position.x), std::signbit(c.x));
    EXPECT_EQ(back->Position.x, c.x);
  }
}

TEST(SaveFileLayout, TheNormalizedChainEndsWhereNormalisingRepeats) {
  struct Case {
    glm::vec3 position;
    int normalizedMembers;
  };
  // Too short to have a direction: normalises to zero, whose own normal is itself.
  const Case cases[] = {{{0.f, 0.f, 0.f}, 0}, {{1e-6f, 0.f, 0.f}, 1}, {{0.f, 0.f, -2.f}, 1}, {{0.f, 1.f, 0.f}, 0}};
  // The short x vector normalises to zero and needs one member. (0, 0, -2) gives (0, 0, -1), whose
  // normal is itself, so it stops at one as well. (0, 1, 0) already has length 1 and needs none.
  for (const Case& c : cases) {
    SaveHolder::SaveData data;
    data.SetSaveData("g", "Hero", Hero::HeroState{c.position});
    auto vector = nlohmann::ordered_json::parse(SaveSerializer::Write(data))["Data"]["g"]["Hero"]["Position"];
    int depth = 0;
    // Each round goes one level down. The child is copied out first, since the assignment replaces
    // the object that holds it.
    for (; vector.contains("normalized"); ++depth) vector = nlohmann::ordered_json(vector["normalized"]);
    EXPECT_EQ(depth, c.normalizedMembers) << c.position.x << " " << c.position.y << " " << c.position.z;
  }
}

TEST(SaveFileLayout, NonFiniteCoordinatesWriteAsStringsThatReadBack) {
  SaveHolder::SaveData data;
  const float inf = std::numeric_limits<float>::infinity();
  // JSON has no number for these three, so they go out as strings, and the reader must accept
  // exactly such strings although it refuses other text as a coordinate. NaN is unequal to itself,
  // hence the isnan check.
  data.SetSaveData("g", "Hero", Hero::HeroState{{std::nanf(""), inf, -inf}});
  const auto back = SaveSerializer::Read(SaveSerializer::Write(data)).GetSaveData<Hero::HeroState>("g", "Hero");
  ASSERT_TRUE(back.has_value());
  EXPECT_TRUE(std::isnan(back->Position.x));
  EXPECT_EQ(back->Position.y, inf);
  EXPECT_EQ(back->Position.z, -inf);
}

TEST(SaveFileLayout, KeysAreEscapedAndStayReadable) {
  SaveHolder::SaveData data;
  // Each serves as handler name and as key, so both levels are tested: the empty name, a quote
  // with a backslash, control characters, a two-byte UTF-8 letter and a byte that no UTF-8 text
  // contains.
  const std::string keys[] = {"", "quote\" back\\slash", "tab\tline\n\x01", "caf\xC3\xA9", "bad\xFF"};
  for (const auto& key : keys) data.SetSaveData(key, key, Junk::JunkState{true});
  const std::string text = SaveSerializer::Write(data);
  EXPECT_EQ(nlohmann::ordered_json::parse(text).dump(2), text);
  const SaveHolder::SaveData back = SaveSerializer::Read(text);
  // The fifth key is left out because it comes back under another name: its last byte becomes
  // U+FFFD, the three bytes EF BF BD.
  for (const auto& key : {keys[0], keys[1], keys[2], keys[3]})
    EXPECT_TRUE(back.GetSaveData<Junk::JunkState>(key, key).has_value()) << key;
  // A byte that is no UTF-8 is replaced, so the file stays readable.
  EXPECT_TRUE(back.GetSaveData<Junk::JunkState>("bad\xEF\xBF\xBD", "bad\xEF\xBF\xBD").has_value());
}

}  // namespace
}  // namespace shelter::game
