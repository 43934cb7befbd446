// `shelter-design validate` on how levels fit together: a small two-level world that is
// clean, and one fault planted in it at a time.
#include "DesignToolFixture.h"

#include <gmock/gmock.h>

#include <functional>

namespace shelter::design::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using OJson = nlohmann::ordered_json;

// Walls 40 m by 40 m, the ground under them, level 1 at the origin and level 2 across a
// bridge at z 15; each level's path points joined in a row; a free choice in level 2.
OJson TwoLevels() {
  // The numbers the cases rely on: the walls' inner faces are at x -20 and 20 and z -10 and 30,
  // since the north wall is centred at 30.5 and 1 deep. The ground's top is at y 0 and it runs
  // from z -11 to 31. Level 1 covers z -5 to 5 and level 2 z 10 to 20, both x -5 to 5. Junk 1 pays
  // 10 and the bridge costs 5, so level 1 can pay its way.
  return OJson::parse(R"({
  "objects": [
    { "name": "World Bounds", "children": [
      { "name": "North", "position": [0, 1.5, 30.5], "components": [{ "type": "BoxCollider", "size": [40, 3, 1] }] },
      { "name": "South", "position": [0, 1.5, -10.5], "components": [{ "type": "BoxCollider", "size": [40, 3, 1] }] },
      { "name": "East", "position": [20.5, 1.5, 10], "components": [{ "type": "BoxCollider", "size": [1, 3, 42] }] },
      { "name": "West", "position": [-20.5, 1.5, 10], "components": [{ "type": "BoxCollider", "size": [1, 3, 42] }] } ] },
    { "name": "Ground", "components": [{ "type": "BoxCollider", "center": [0, -0.5, 10], "size": [40, 1, 42] }] },
    { "name": "Level 1", "components": [
      { "type": "BoxCollider", "isTrigger": true, "center": [0, 1.5, 0], "size": [10, 3, 10] },
      { "type": "GameLevel", "LevelIndex": 1, "levelBounds": ".", "junks": ["Junk 1"] } ],
      "children": [
        { "name": "Bridge", "components": [{ "type": "BridgeBuildingPlace", "bridgeBuildingPoint": "/Bridge 2" }] },
        { "name": "Points", "children": [
          { "name": "A", "components": [{ "type": "VisitorPathPoint" }] },
          { "name": "B", "position": [2, 0, 0], "components": [{ "type": "VisitorPathPoint" }] } ] } ] },
    { "name": "Junk 1", "position": [2, 0, 2], "components": [
      { "type": "Junk", "guid": "aaaaaaaa-0000-4000-8000-000000000001", "junkResourceAmount": 10 },
      { "type": "JunkReward", "RewardAmount": { "ItemType": 0, "ItemCount": 10 } } ] },
    { "name": "Bridge 2", "position": [0, 0, 7.5], "children": [
      { "name": "Place", "components": [
        { "type": "SingleBuildingPlace", "building": "./Bridge" },
        { "type": "GameLevelAnalyticsTracker", "levelIndex": 2, "levelBridge": "./Bridge" },
        { "type": "IgnoreGlobalSearch" } ],
        "children": [{ "name": "Bridge", "components": [
          { "type": "Building", "guid": "aaaaaaaa-0000-4000-8000-000000000002", "price": 5 } ] }] } ] },
    { "name": "Level 2", "position": [0, 0, 15], "components": [
      { "type": "BoxCollider", "isTrigger": true, "center": [0, 1.5, 0], "size": [10, 3, 10] },
      { "type": "GameLevel", "LevelIndex": 2, "levelBounds": ".", "junks": ["Junk 2"] } ],
      "children": [
        { "name": "Points", "children": [
          { "name": "A", "components": [{ "type": "VisitorPathPoint" }] },
          { "name": "B", "position": [2, 0, 0], "components": [{ "type": "VisitorPathPoint" }] },
          { "name": "C", "position": [2, 0, 2], "components": [{ "type": "VisitorPathPoint" }] },
          { "name": "D", "position": [0, 0, 2], "components": [{ "type": "VisitorPathPoint" }] } ] } ] },
    { "name": "Junk 2", "position": [0, 0, 15], "components": [
      { "type": "Junk", "guid": "aaaaaaaa-0000-4000-8000-000000000003", "junkResourceAmount": 10 },
      { "type": "JunkReward", "RewardAmount": { "ItemType": 0, "ItemCount": 10 } } ] },
    { "name": "Choice", "position": [2, 0, 16], "components": [{ "type": "BuildingPlace", "buildings": ["Choice/Bench"] }],
      "children": [{ "name": "Bench", "components": [{ "type": "Building", "guid": "aaaaaaaa-0000-4000-8000-000000000004" }] }] },
    { "name": "Graph", "components": [{ "type": "PointGraph",
      "nodes": ["/Level 1/Points/A", "/Level 1/Points/B", "/Level 2/Points/A", "/Level 2/Points/B", "/Level 2/Points/C",
                "/Level 2/Points/D"],
      "connections": [
        { "from": "/Level 1/Points/A", "to": "/Level 1/Points/B" },
        { "from": "/Level 2/Points/A", "to": "/Level 2/Points/B" },
        { "from": "/Level 2/Points/B", "to": "/Level 2/Points/C" },
        { "from": "/Level 2/Points/C", "to": "/Level 2/Points/D" } ] }] }
  ]
})");
}

// Finds an object at the top level of the scene only; children are reached by index from there.
// The reference points into the scene, so assigning through it plants the fault. A misspelt name
// throws instead of leaving the scene unchanged and the case without its fault.
OJson& Object(OJson& scene, const std::string& name) {
  for (OJson& o : scene["objects"])
    if (o["name"] == name) return o;
  throw std::runtime_error("no object " + name);
}

TEST_F(DesignToolTest, EachLevelRuleNamesWhatBrokeAndWhere) {
  // The scene without a fault has to pass first; otherwise a message found below could come from
  // the base scene and not from what a case planted.
  const DesignRun clean = Run({"validate", Write("clean.json", TwoLevels().dump(2))});
  ASSERT_EQ(clean.status, 0) << clean.out << clean.err;
  // The line break right after the words matters: with warnings the line goes on with a comma and
  // their count.
  ASSERT_THAT(clean.out, HasSubstr(": no problems\n"));
  ASSERT_THAT(clean.out, Not(HasSubstr("warning")));

  // Each case makes one edit and quotes the message expected for it, worked out from the scene's
  // numbers. A box 50 wide around x 0 reaches from -25 to 25, past the walls at -20 and 20.
  // Erasing connection 2 removes the link from B to C, so C can no longer be reached from A. A
  // bridge price of 50 against junk that pays 10 leaves level 1 40 short. The edits go by index
  // into children and components, so reordering those lists in TwoLevels breaks the cases.
  const struct {
    const char* name;
    std::function<void(OJson&)> plant;
    bool problem;  // else a warning, which leaves the exit status 0
    const char* says;
  } cases[] = {
      {"no bridge names the level", [](OJson& s) { Object(s, "Bridge 2")["children"][0]["components"][1]["levelIndex"] = 3; },
       true, R"(object "Level 2", component "GameLevel": no bridge leads into level 2: give the bridge's building place in level 1 a GameLevelAnalyticsTracker with levelIndex 2)"},
      {"the bridge is shown by nothing in the level before",
       [](OJson& s) { Object(s, "Level 1")["children"][0]["components"][0]["bridgeBuildingPoint"] = nullptr; }, true,
       R"(the bridge into level 2 ("Bridge 2/Place") is shown by no BridgeBuildingPlace of level 1)"},
      {"a level beyond the walls", [](OJson& s) { Object(s, "Level 2")["components"][0]["size"] = {50, 3, 10}; }, true,
       R"(object "Level 2", component "GameLevel", field "levelBounds": the level's box (x -25 to 25, z 10 to 20) reaches beyond the world's walls (x -20 to 20, z -10 to 30))"},
      {"a level above the ground", [](OJson& s) { Object(s, "Level 2")["position"] = {0, 2, 15}; }, true,
       R"(object "Level 2", component "GameLevel", field "levelBounds": the level's box is not on the ground plane at (-5, 10))"},
      {"a level over the ground's edge", [](OJson& s) {
         // With the depth set below, the ground runs from z -15 to 19 (2 less and plus 17). Level
         // 1 still lies on it and so does level 2's near edge at z 10, but the far edge at z 20
         // hangs over, which is why the message names the corner (-5, 20) and not (-5, 10) as in
         // the case above.
         Object(s, "Ground")["components"][0]["center"] = {0, -0.5, 2};
         // Both edits are needed: a depth of 34 around the old centre would reach z 27, and the
         // old depth around the new centre z 23, each still under level 2.
         Object(s, "Ground")["components"][0]["size"] = {40, 1, 34};
       },
       true, R"(object "Level 2", component "GameLevel", field "levelBounds": the level's box is not on the ground plane at (-5, 20))"},
      {"path points the graph does not reach",
       [](OJson& s) { Object(s, "Graph")["components"][0]["connections"].erase(2); }, true,
       R"(object "Level 2/Points/C", component "VisitorPathPoint": the point graph "Graph" does not reach this point from "Level 2/Points/A")"},
      {"a junk whose own amount is not its payout",
       [](OJson& s) { Object(s, "Junk 1")["components"][0]["junkResourceAmount"] = 7; }, true,
       R"(object "Junk 1", component "Junk", field "junkResourceAmount": junkResourceAmount 7 differs from the payout, JunkReward.RewardAmount.ItemCount 10)"},
      {"a price on a free choice", [](OJson& s) { Object(s, "Choice")["children"][0]["components"][0]["price"] = 45; },
       false, R"(clean.json: object "Choice/Bench", component "Building", field "price": a price of 45 on a choice of a BuildingPlace)"},
      {"a level that cannot pay for its bridge onward",
       [](OJson& s) { Object(s, "Bridge 2")["children"][0]["children"][0]["components"][0]["price"] = 50; }, false,
       R"(object "Level 1", component "GameLevel": level 1 cannot pay for itself: its junk pays 10 and its chests 0 (10 in all), its places cost 0 and its bridge onward 50 (50 in all), 40 short)"},
  };
  // The trace names the case in a failure, and the expectations do not stop the loop, so one run
  // shows every case that broke.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh scene for each case, so that faults do not add up.
    OJson scene = TwoLevels();
    c.plant(scene);
    // Every case writes over the same file. Its name is part of what is compared: the message
    // about the free choice's price begins with clean.json.
    const DesignRun run = Run({"validate", Write("clean.json", scene.dump(2))});
    // Both streams are printed on a mismatch, since problems of the scene go to out and a failure
    // to load it goes to err.
    EXPECT_EQ(run.status, c.problem ? 2 : 0) << run.out << run.err;
    EXPECT_THAT(run.out, HasSubstr(c.says)) << run.out;
    // The count has to be exactly one, so an edit that sets off a second warning fails here.
    if (!c.problem) EXPECT_THAT(run.out, HasSubstr("no problems, 1 warning"));
    // Searching backwards from position 0 can only match at the very start. Warnings are printed
    // before the closing line and these cases have no problems, so the output opens with the
    // warning.
    if (!c.problem) EXPECT_EQ(run.out.rfind("warning: ", 0), 0u) << "a warning says it is one";
  }
}

}  // namespace
}  // namespace shelter::design::test
