/*
 * Drives the shelter-design commands on small scenes written into the fixture's folder, then
 * checks the exit status, the printed text and the files left behind. Commands that rewrite files
 * are run a second time and must report "unchanged", because a tool that altered its own output
 * would give designers a new diff on each run. Status 0 stands for success and 2 for problems
 * found, input that does not load or an unknown command. The last test leaves the small scenes and
 * validates the bundled ones.
 */
#include "DesignToolFixture.h"

#include "app/Version.h"
#include "design/CanonicalJson.h"
#include "engine/core/Random.h"

#include <gmock/gmock.h>

#include <set>

namespace shelter::design::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Already a well-formed guid, so the guids command has to keep it where it appears first.
constexpr const char* kKeep = "11111111-2222-4333-8444-555555555555";

// A junk template whose copies start without a guid, and a fence piece.
constexpr const char* kTemplates = R"({
  "templates": {
    "Trash": { "name": "Trash", "components": [{ "type": "Junk", "maxHp": 3, "junkResourceAmount": 2 }] },
    "Post": { "name": "Post" },
    "Yard": { "name": "Yard", "children": [{ "name": "Bin", "components": [{ "type": "Junk", "maxHp": 5 }] }] }
  }
})";

// The exact comparison ties the output to app::kVersion; the pattern also holds that constant to
// three numbers joined by dots.
TEST_F(DesignToolTest, VersionNeedsNoCommand) {
  const DesignRun run = Run({"--version"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "shelter-design " + std::string(app::kVersion) + "\n");
  EXPECT_THAT(run.out, ::testing::MatchesRegex("shelter-design [0-9]+\\.[0-9]+\\.[0-9]+\n"));
}

// The scene has seven components that need a guid, and only the first keeps the one it has.
// "Empty" has none, "Twin" repeats kKeep, and the four template copies bring none along, which
// makes six fresh ones. "Twin" is a SceneSaveHandler while "Keep" is a Junk, so guids must be
// unique across component types, not just within one.
TEST_F(DesignToolTest, GuidsKeepEveryValidOneAndMakeTheRestUnique) {
  Write("t.json", kTemplates);
  const std::string scene = Write("s.json", std::string(R"({
  "templateFiles": ["t.json"],
  "objects": [
    { "name": "Keep", "components": [{ "type": "Junk", "guid": ")") + kKeep + R"(" }] },
    { "name": "Empty", "components": [{ "type": "Junk" }] },
    { "name": "Twin", "components": [{ "type": "SceneSaveHandler", "guid": ")" + kKeep + R"(" }] },
    { "template": "Trash", "name": "Copy 1" },
    { "template": "Yard", "name": "Yard 1" },
    { "template": "Trash", "name": "Copy 2" },
    { "template": "Yard", "name": "Yard 2" }
  ]
})");
  const DesignRun run = Run({"guids", scene});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_THAT(run.out, HasSubstr("6 fresh guids"));
  const auto doc = ReadJson(scene);
  const auto& objects = doc["objects"];
  // Of two components sharing a guid, the earlier one in the scene keeps it and the later one gets
  // a new one.
  EXPECT_EQ(objects[0]["components"][0]["guid"], kKeep);
  // A copy's guid sits in the instance's "set", keyed by the component's path inside the template:
  // "Junk" for one on the template's root, "Bin/Junk" for one on its child.
  const std::vector<std::string> fresh = {objects[1]["components"][0]["guid"], objects[2]["components"][0]["guid"],
                                          objects[3]["set"]["Junk"]["guid"],   objects[4]["set"]["Bin/Junk"]["guid"],
                                          objects[5]["set"]["Junk"]["guid"],   objects[6]["set"]["Bin/Junk"]["guid"]};
  std::set<std::string> unique(fresh.begin(), fresh.end());
  unique.insert(kKeep);
  // Six fresh guids and kKeep; a smaller set would mean that two of them are equal.
  EXPECT_EQ(unique.size(), 7u);
  for (const auto& guid : fresh) EXPECT_TRUE(IsGuidText(guid)) << guid;
  // Templates placed more than once stay as they are: each instance carries its own guid.
  EXPECT_EQ(Read((dir / "t.json").string()), kTemplates);

  // Comparing the bytes as well as the message shows that the second run neither replaced a guid
  // nor changed the layout.
  const std::string after = Read(scene);
  const DesignRun again = Run({"guids", scene});
  EXPECT_EQ(again.status, 0);
  EXPECT_THAT(again.out, HasSubstr("unchanged"));
  EXPECT_EQ(Read(scene), after);
}

// An area's own template file, placed once: its guids go into that file, where the area's
// objects are written. A template it places inside, placed elsewhere too, keeps none.
TEST_F(DesignToolTest, GuidsOfATemplatePlacedOnceGoIntoItsFileAndEveryCopyStaysDistinct) {
  // Trash is placed three times in all, twice inside Area and once loose in the scene, so no guid
  // may go into t.json. Area is placed once and Pair twice.
  Write("t.json", kTemplates);
  const std::string area = CanonicalJson::Write(Json::parse(R"({
  "templateFiles": ["t.json"],
  "templates": {
    "Area": { "name": "Area 4", "components": [{ "type": "SceneSaveHandler" }], "children": [
      { "template": "Trash", "name": "Trash 1" },
      { "template": "Trash", "name": "Trash 2", "set": { "Junk": { "maxHp": 9 } } },
      { "name": "Keeper", "components": [{ "type": "Junk", "guid": "" }] } ] },
    "Pair": { "name": "Pair", "components": [{ "type": "SceneSaveHandler" }] }
  }
})"));
  Write("area.json", area);
  const std::string scene = Write("s.json", R"({
  "templateFiles": ["area.json"],
  "objects": [
    { "template": "Area" },
    { "template": "Trash", "name": "Loose" },
    { "template": "Pair", "name": "Pair 1" },
    { "template": "Pair", "name": "Pair 2" }
  ]
})");
  // Four of the seven belong to Area: its own handler, Trash 1, Trash 2 and Keeper, whose empty
  // guid counts as missing. The other three are for Loose, Pair 1 and Pair 2.
  const DesignRun run = Run({"guids", scene});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_THAT(run.out, HasSubstr("7 fresh guids"));
  EXPECT_THAT(run.out, HasSubstr("area.json: written"));
  const auto file = ReadJson((dir / "area.json").string());
  const auto& placed = file["templates"]["Area"];
  const auto sceneDoc = ReadJson(scene);
  const auto& objects = sceneDoc["objects"];
  // The first four are read from area.json and the last three from the scene. Within Area, a
  // component written out there carries its guid directly, while a placed Trash carries it in that
  // instance's "set".
  const std::vector<nlohmann::ordered_json> guids = {
      placed["components"][0]["guid"],           placed["children"][0]["set"]["Junk"]["guid"],
      placed["children"][1]["set"]["Junk"]["guid"], placed["children"][2]["components"][0]["guid"],
      objects[1]["set"]["Junk"]["guid"],         objects[2]["set"]["SceneSaveHandler"]["guid"],
      objects[3]["set"]["SceneSaveHandler"]["guid"]};
  std::set<std::string> unique;
  for (const auto& guid : guids) {
    ASSERT_TRUE(guid.is_string()) << guid;
    EXPECT_TRUE(IsGuidText(guid.get<std::string>())) << guid;
    unique.insert(guid.get<std::string>());
  }
  EXPECT_EQ(unique.size(), guids.size());
  EXPECT_EQ(placed["children"][1]["set"]["Junk"]["maxHp"], 9) << "what the instance set stays";
  EXPECT_FALSE(objects[0].contains("set")) << "the area's guids are in its own file";
  EXPECT_FALSE(file["templates"]["Pair"]["components"][0].contains("guid")) << "a template placed twice keeps none";
  EXPECT_EQ(Read((dir / "t.json").string()), kTemplates);
  // This scene has junk but no GameLevel, and it must still validate with status 0.
  EXPECT_EQ(Run({"validate", scene}).status, 0) << Run({"validate", scene}).out;

  // The check is on area.json because the once-placed template's guids are stored there; new guids
  // on a second run would show up in that file.
  const std::string written = Read((dir / "area.json").string());
  EXPECT_THAT(Run({"guids", scene}).out, HasSubstr("unchanged"));
  EXPECT_EQ(Read((dir / "area.json").string()), written);
}

TEST_F(DesignToolTest, DryRunPrintsTheChangeAndLeavesTheFile) {
  // Canonical: the diff shows the one changed line.
  const std::string text = CanonicalJson::Write(Json::parse(R"({ "objects": [
    { "name": "Empty", "components": [{ "type": "Junk" }] },
    { "name": "Other, with a name long enough that the list of objects cannot stay on one line" } ] })"));
  // The long second name keeps the list from fitting on one line, so each object gets a line of
  // its own. Without it the whole scene could sit on one line and the diff would have no unchanged
  // neighbour to show.
  const std::string scene = Write("s.json", text);
  const DesignRun run = Run({"guids", "--dry-run", scene});
  ASSERT_EQ(run.status, 0) << run.err;
  // The text stops at the opening quote of the new value, since the guid itself is not known in
  // advance.
  EXPECT_THAT(run.out, HasSubstr(R"(object "Empty", component "Junk", field "guid": ")"));
  EXPECT_THAT(run.out, HasSubstr("+++ "));
  // The leading minus marks the old line as removed; in the next check the leading space marks the
  // neighbouring object as unchanged context.
  EXPECT_THAT(run.out, HasSubstr(R"(-    { "name": "Empty", "components": [{ "type": "Junk" }] },)"));
  EXPECT_THAT(run.out, HasSubstr(R"(     { "name": "Other, with)"));
  EXPECT_EQ(Read(scene), text);

  // Laid out by hand: the change list, and a word that writing reformats the file.
  const std::string hand = R"({ "objects": [{ "name": "Empty", "components": [{ "type": "Junk" }] }] })";
  // Writes over the same file, so the path in scene now leads to the hand-made layout.
  Write("s.json", hand);
  const DesignRun second = Run({"guids", "--dry-run", scene});
  EXPECT_THAT(second.out, HasSubstr("not in the canonical layout yet"));
  EXPECT_THAT(second.out, Not(HasSubstr("+++ ")));
  EXPECT_EQ(Read(scene), hand);
}

// The level's box is 10 wide and 10 long around the origin, so it covers -5 to 5 in x and z. Near
// at (2, 2) and Yard 1 at (-3, 1) lie inside it, and Far at x = 40 lies outside. The junk of Yard
// 1 is on its child Bin, so the command has to look inside placed templates.
TEST_F(DesignToolTest, FillLevelsTwiceChangesNothingTheSecondTime) {
  Write("t.json", kTemplates);
  const std::string scene = Write("s.json", R"({
  "templateFiles": ["t.json"],
  "objects": [
    { "name": "Level 1", "position": [0, 0, 0], "components": [
      { "type": "BoxCollider", "isTrigger": true, "size": [10, 4, 10] },
      { "type": "GameLevel", "LevelIndex": 1, "levelBounds": "." } ] },
    { "name": "Near", "position": [2, 0, 2], "components": [{ "type": "Junk", "maxHp": 4, "junkResourceAmount": 1 }] },
    { "template": "Yard", "name": "Yard 1", "position": [-3, 0, 1] },
    { "name": "Far", "position": [40, 0, 0], "components": [{ "type": "Junk" }] }
  ]
})");
  const DesignRun first = Run({"fill-levels", scene});
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_THAT(first.out, HasSubstr("written"));
  // Index 1 is the GameLevel; the BoxCollider that gives its bounds comes first.
  const auto level = ReadJson(scene)["objects"][0]["components"][1];
  // Junk is listed by its path from the scene's root, in scene order, so the template's child
  // appears as "Yard 1/Bin".
  EXPECT_EQ(level["junks"], nlohmann::ordered_json::parse(R"(["Near", "Yard 1/Bin"])"));
  EXPECT_EQ(level["JunkCount"], 2);
  // Near's maxHp of 4 plus the 5 that Bin takes from the Yard template.
  EXPECT_EQ(level["totalHealth"], 9.0);
  EXPECT_EQ(level["totalReward"], 6.0);

  const std::string written = Read(scene);
  const DesignRun second = Run({"fill-levels", scene});
  EXPECT_EQ(second.status, 0) << second.err;
  EXPECT_THAT(second.out, HasSubstr("unchanged"));
  EXPECT_EQ(Read(scene), written);

  const DesignRun summary = Run({"summary", scene});
  EXPECT_EQ(summary.status, 0);
  EXPECT_THAT(summary.out, HasSubstr("Level 1"));
}

// Each object breaks a particular rule. The only tool group is Hand, so Listed's Axe cannot be
// had. Unlisted repeats Listed's guid, and Nameless has an empty one. In Paths, A and B are
// connected and Alone is not, while Stray lies outside the graph's root altogether. Place requires
// its own building, so the requirement can never be met first.
TEST_F(DesignToolTest, ValidateNamesEveryKindOfProblem) {
  const std::string scene = Write("s.json", R"({
  "objects": [
    { "name": "Tools", "components": [{ "type": "HeroToolsDataSet", "toolGroups": [{ "toolType": "Hand", "levels": [{ "DPS": 1 }] }] }] },
    { "name": "Level", "components": [
      { "type": "BoxCollider", "size": [10, 4, 10] },
      { "type": "GameLevel", "levelBounds": ".", "junks": ["Listed", "Gone"] } ] },
    { "name": "Listed", "components": [
      { "type": "Junk", "guid": "aaaaaaaa-0000-4000-8000-000000000001" },
      { "type": "InteractiveJunk", "heroInteractions": ["."] },
      { "type": "SimpleHeroJunkInteraction", "tool": "Axe" } ] },
    { "name": "Unlisted", "components": [{ "type": "Junk", "guid": "aaaaaaaa-0000-4000-8000-000000000001" }] },
    { "name": "Nameless", "components": [{ "type": "Junk", "guid": "" }] },
    { "name": "Place", "components": [
      { "type": "Building", "guid": "bbbbbbbb-0000-4000-8000-000000000002", "price": 10 },
      { "type": "SingleBuildingPlace", "building": ".", "requireBuildings": ["."] } ] },
    { "name": "Paths", "components": [{ "type": "PointGraph", "root": ".", "connections": [{ "from": "Paths/A", "to": "Paths/B" }] }],
      "children": [
        { "name": "A", "components": [{ "type": "VisitorPathPoint" }] },
        { "name": "B", "components": [{ "type": "VisitorPathPoint" }] },
        { "name": "Alone", "components": [{ "type": "VisitorPathPoint" }] } ] },
    { "name": "Stray", "components": [{ "type": "VisitorPathPoint" }] }
  ]
})");
  const DesignRun run = Run({"validate", scene});
  EXPECT_EQ(run.status, 2);
  // One entry for each problem. A duplicate guid is reported on the later object and names the
  // earlier one, and an empty guid gets a message of its own. Unlisted and Nameless appear twice,
  // since a bad guid and a missing place in a level's junks are separate problems.
  const char* expected[] = {
      R"(object "Level", component "GameLevel", field "junks[1]": no object at path "Gone")",
      R"(object "Unlisted", component "Junk", field "guid": duplicate save guid "aaaaaaaa-0000-4000-8000-000000000001", also used by Junk of "Listed")",
      R"(object "Nameless", component "Junk", field "guid": empty save guid)",
      R"(object "Listed", component "InteractiveJunk", field "heroInteractions[0]": the junk needs the tool Axe)",
      R"(object "Unlisted", component "Junk": the junk is in no level's junks)",
      R"(object "Nameless", component "Junk": the junk is in no level's junks)",
      R"(object "Place", component "SingleBuildingPlace": the building place is in no level's buildings)",
      R"(object "Place", component "SingleBuildingPlace", field "requireBuildings": the place's own building is its requirement)",
      R"(object "Paths/Alone", component "VisitorPathPoint": the path point is joined to no other point)",
      R"(object "Stray", component "VisitorPathPoint": the path point is not a node of the point graph "Paths")",
      R"(object "Level", component "GameLevel", field "levelBounds": the level's box is not on the ground plane at (-5, -5))",
  };
  for (const char* line : expected) EXPECT_THAT(run.out, HasSubstr(line)) << line;
  EXPECT_THAT(run.out, HasSubstr("s.json: object"));
  // Matches the number of entries above, so an extra message fails the test even when all the
  // expected ones are there.
  EXPECT_THAT(run.out, HasSubstr("11 problems"));
  // Listed is in the level's junks and was first to use its guid, so its Junk component must draw
  // no complaint; the same goes for the connected point A below.
  EXPECT_THAT(run.out, Not(HasSubstr(R"(object "Listed", component "Junk":)")));
  EXPECT_THAT(run.out, Not(HasSubstr(R"(object "Paths/A")")));
}

// Covers three spawners: a fence around a rectangle, a zone that scatters junk, and a row along an
// edge. Their copies become ordinary children in the scene file, and each spawner records or owns
// what it placed, so a second run has to recognise them instead of adding more.
TEST_F(DesignToolTest, DressStoresTheCopiesOnceAndKeepsTheirGuids) {
  Write("t.json", kTemplates);
  const std::string scene = Write("s.json", R"({
  "templateFiles": ["t.json"],
  "objects": [
    { "name": "Pen", "position": [10, 0, 0], "components": [
      { "type": "FenceSpawner", "WidthCount": 2, "LengthCount": 1, "WidthOffset": 2, "LengthOffset": 3, "fencePrefabs": ["Post"] } ],
      "children": [{ "name": "Sign" }] },
    { "name": "Dump", "components": [
      { "type": "PrefabsPlacementZone", "Count": 3, "ZoneWidth": 4, "ZoneLength": 4,
        "junkPrefabs": [{ "Prefab": "Trash", "yRotationRange": [0, 90], "scaleRange": [0.8, 1.2] }] } ] },
    { "name": "Row", "components": [
      { "type": "PrefabEdgeSpawner", "Prefab": "Post", "Offset": 2, "EndPoint": [4, 0, 0], "HideCapEnd": true } ] }
  ]
})");
  const DesignRun first = Run({"dress", scene});
  ASSERT_EQ(first.status, 0) << first.err;
  const auto doc = ReadJson(scene);
  const auto& pen = doc["objects"][0];
  ASSERT_EQ(pen["children"].size(), 7u);  // the sign stays, then the six pieces
  EXPECT_EQ(pen["children"][0]["name"], "Sign");
  // Positions are relative to Pen, so its own x of 10 does not appear. Two pieces of width 2 span
  // -2 to 2, which centres the first at -1, and one length of 3 puts that side at -1.5. Objects in
  // ordered_json compare in key order, so the order template, name, position is checked too.
  EXPECT_EQ(pen["children"][1], nlohmann::ordered_json::parse(R"({ "template": "Post", "name": "Post 1", "position": [-1, 0, -1.5] })"));
  // Index 5 is the sixth piece; Sign is not among the spawned instances although it is the first
  // child.
  EXPECT_EQ(pen["components"][0]["spawnedInstances"][5], "Pen/Post 6");
  const auto& dump = doc["objects"][1];
  ASSERT_EQ(dump["children"].size(), 3u);
  std::set<std::string> guids;
  // Dressing gives each junk copy its own guid without a separate guids run, and the set shrinks
  // below three if two are equal.
  for (const auto& copy : dump["children"]) guids.insert(copy["set"]["Junk"]["guid"].get<std::string>());
  EXPECT_EQ(guids.size(), 3u);
  // An end point 4 away with an offset of 2 gives two copies when the end cap is hidden.
  EXPECT_EQ(doc["objects"][2]["components"][0]["instances"], nlohmann::ordered_json::parse(R"(["Row/Post 1", "Row/Post 2"])"));

  // The zone has ranges for rotation and scale, so equal bytes show that a second run keeps the
  // stored copies and does not draw new values.
  const std::string dressed = Read(scene);
  const DesignRun second = Run({"dress", scene});
  EXPECT_EQ(second.status, 0) << second.err;
  EXPECT_THAT(second.out, HasSubstr("unchanged"));
  EXPECT_EQ(Read(scene), dressed);
  EXPECT_EQ(Run({"validate", scene}).status, 0) << Run({"validate", scene}).out;
}

// A text where a number belongs stops the load, and the reason goes to the error output, naming
// the component and field. An unknown command ends with status 2 as well.
TEST_F(DesignToolTest, ASceneThatDoesNotLoadSaysWhy) {
  const std::string scene = Write("s.json", R"({ "objects": [{ "name": "A", "components": [{ "type": "Junk", "maxHp": "ten" }] }] })");
  const DesignRun run = Run({"guids", scene});
  EXPECT_EQ(run.status, 2);
  EXPECT_THAT(run.err, HasSubstr(R"(component "Junk", field "maxHp": expected a number)"));
  EXPECT_EQ(Run({"frobnicate", scene}).status, 2);
}

TEST_F(DesignToolTest, FormatLaysFilesOutWithoutChangingThem) {
  const std::string messy = Write("t.json", R"({"templates":[{"name":"Crate","components":[{"type":"Junk","maxHp":10.5}]}]})");
  const std::string broken = Write("b.json", R"({"templates": [)");
  const DesignRun dry = Run({"format", "--dry-run", messy});
  EXPECT_EQ(dry.status, 0) << dry.err;
  EXPECT_THAT(dry.out, HasSubstr("+++ "));
  // The dry run printed a diff, but the file must still hold the text it was written with.
  EXPECT_EQ(Read(messy), R"({"templates":[{"name":"Crate","components":[{"type":"Junk","maxHp":10.5}]}]})");

  // The good file comes first and is still written, while the broken one makes the whole run end
  // with 2 and keeps its bytes.
  const DesignRun run = Run({"format", messy, broken});
  EXPECT_EQ(run.status, 2);
  EXPECT_THAT(run.out, HasSubstr("t.json: written"));
  EXPECT_THAT(run.err, HasSubstr("b.json: not JSON"));
  EXPECT_EQ(Read(broken), R"({"templates": [)");
  const std::string laid = Read(messy);
  // Parsed with ordered_json on both sides, so formatting that reordered the keys would fail here
  // as well as a changed value.
  EXPECT_EQ(nlohmann::ordered_json::parse(laid), nlohmann::ordered_json::parse(R"({"templates":[{"name":"Crate","components":[{"type":"Junk","maxHp":10.5}]}]})"));
  EXPECT_EQ(laid, CanonicalJson::Write(nlohmann::ordered_json::parse(laid)));
  EXPECT_THAT(Run({"format", messy}).out, HasSubstr("t.json: unchanged"));
}

// Needs no folder of its own, so it is a plain TEST that calls the fixture's Run directly and only
// reads the bundled scenes.
TEST(BundledScenes, EveryBundledSceneValidates) {
  int scenes = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(SHELTER_SOURCE_DIR) / "assets" / "scenes")) {
    if (entry.path().extension() != ".json") continue;
    ++scenes;
    const DesignRun run = DesignToolTest::Run({"validate", entry.path().string()});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
  }
  // Without this, a folder holding no scenes would let the test pass with nothing checked.
  EXPECT_GT(scenes, 0);
}

}  // namespace
}  // namespace shelter::design::test
