// The last area is where the game ends and the hero roams longest: between its play
// bounds and the world's north wall the player must see a finished edge (fence, trees,
// rocks), not bare grass. The last area is the level with the highest index the scene
// places, whichever it is.
#include "game/content/ContentRules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

namespace shelter::test {
namespace {

using ::testing::HasSubstr;

TEST(FarEdgeDressingTest, TheLastAreasFarEdgeIsDressedAcrossItsWidth) {
  const std::string scene = std::string(SHELTER_SOURCE_DIR) + "/assets/scenes/shelter.json";
  ASSERT_GE(content::PlacedLevels(scene).size(), 1u);
  EXPECT_EQ(content::Lines(content::FarEdgeRule(scene)), "");
}

// The rule names itself and the level it found last, here the second of two, whose edge
// is dressed on one side only.
TEST(FarEdgeDressingTest, ABareEdgeIsReportedAtTheLevelFoundLast) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("shelter_far_edge_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / "levels.json") << R"({ "templates": {
    "Near": { "name": "Level 1", "components": [{ "type": "GameLevel", "LevelIndex": 1 },
      { "type": "BoxCollider", "size": [10, 3, 10] }] },
    "Far": { "name": "Level 2", "components": [{ "type": "GameLevel", "LevelIndex": 2 },
      { "type": "BoxCollider", "size": [10, 3, 10] }],
      "children": [{ "name": "Far Edge", "children": [
        { "template": "Fence", "position": [-5, 0, 6] }, { "template": "Fence", "position": [-4, 0, 6] },
        { "template": "Fence", "position": [-3, 0, 6] }, { "template": "Fence", "position": [-2, 0, 6] },
        { "template": "Fence", "position": [-1, 0, 6] }, { "template": "Tree", "position": [-5, 0, 7] },
        { "template": "Tree", "position": [-3, 0, 7] }, { "template": "Tree", "position": [-1, 0, 7] },
        { "template": "Rock", "position": [-4, 0, 8] }, { "template": "Rock", "position": [-2, 0, 8] } ] }] } } })";
  std::ofstream(dir / "s.json") << R"({ "templateFiles": ["levels.json"], "objects": [
    { "template": "Far", "position": [0, 0, 20] }, { "template": "Near" } ] })";
  const std::string broken = content::Lines(content::FarEdgeRule((dir / "s.json").string()));
  EXPECT_THAT(broken, HasSubstr("far edge: level 2 (template Far in "));
  EXPECT_THAT(broken, HasSubstr("is bare from x -1.0"));
  fs::remove_all(dir);
}

}  // namespace
}  // namespace shelter::test
