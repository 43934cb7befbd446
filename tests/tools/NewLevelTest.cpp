// A level designer's whole path on a copy of the bundled shelter: `new-level`, junk and a
// place added as docs/level-design.md says, the fills, `validate`, the content rules, and
// autoplay finishing one level more than the bundled shelter has.
#include "DesignToolFixture.h"

#include "design/CanonicalJson.h"
#include "game/content/ContentRules.h"
#include "support/Scenario.h"

#include <gmock/gmock.h>

#include <array>
#include <cstdlib>

#include <sys/wait.h>

namespace shelter::design::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using OJson = nlohmann::ordered_json;
namespace content = shelter::test::content;

// Uses the tool's own layout, so a command that later rewrites the file changes only the lines it
// has something to say about.
void WriteJson(const fs::path& path, const OJson& document) {
  std::ofstream(path, std::ios::binary) << CanonicalJson::Write(document);
}

// The health and the reward are overrides on top of the named template. The junk's own
// junkResourceAmount is left out here: fill-levels is expected to copy it from the reward, which
// is checked after step 3.
OJson Junk(const char* kind, const char* name, std::array<float, 3> at, int health, int reward) {
  return {{"template", kind},
          {"name", name},
          {"position", at},
          {"set",
           {{"Junk", {{"maxHp", health}}},
            {"JunkReward", {{"RewardAmount", {{"ItemType", 0}, {"ItemCount", reward}}}}}}}};
}

TEST_F(DesignToolTest, ANewLevelFromTheDocsPlaysToItsEnd) {
  // The commands rewrite the scene and its templates in place, so they work on a copy and the
  // source tree stays as it is.
  fs::copy(fs::path(SHELTER_SOURCE_DIR) / "assets", dir / "assets", fs::copy_options::recursive);
  const std::string scene = (dir / "assets/scenes/shelter.json").string();
  const int before = static_cast<int>(content::PlacedLevels(scene).size());
  ASSERT_GE(before, 2);
  // With 8 levels placed, for example, the new one is level 9 and its template file level9.json.
  const int index = before + 1;

  // 1. The scaffold.
  const DesignRun made = Run({"new-level", scene});
  ASSERT_EQ(made.status, 0) << made.out << made.err;
  const fs::path file = dir / "assets/templates" / ("level" + std::to_string(index) + ".json");
  ASSERT_TRUE(fs::exists(file)) << made.out;
  EXPECT_THAT(made.out, HasSubstr("moved the far edge"));
  {
    // Only the status is looked at here, so warnings may still appear; once the junk and the place
    // are in, none may be left.
    const DesignRun scaffold = Run({"validate", scene});
    EXPECT_EQ(scaffold.status, 0) << scaffold.out;
  }

  // 2. Junk, a place and its path point, written where the checklist says.
  const std::string n = std::to_string(index);
  OJson templates = ReadJson(file.string());
  OJson& level = templates["templates"]["Level" + n];
  // The junk and the place carry the level's z in their own positions, while the path point added
  // below is a child of the level and gives its position relative to it. Both place and point thus
  // end up 3.5 beyond the level's z.
  const float z = content::PlacedLevels(scene).back().z;
  auto& junk = templates["templates"]["Level" + n + ".Junk"]["children"];
  // The three pieces pay 120 together, which covers the place's price of 100, so no warning about
  // a level that cannot pay for itself is due.
  junk.push_back(Junk("Junk.FallenTree", "Tree 1", {3.f, 0.f, z - 6.f}, 1300, 40));
  junk.push_back(Junk("Junk.Rock", "Rock 1", {-2.f, 0.f, z + 6.f}, 1450, 40));
  junk.push_back(Junk("Junk.Planks", "Planks 1", {-3.8f, 0.f, z - 1.4f}, 1150, 40));
  templates["templates"]["Level" + n + ".Places"]["children"].push_back(OJson::parse(
      R"({ "template": "Building.FeedingStation", "position": [5, 0, )" + std::to_string(z + 3.5f) +
      R"(], "rotation": [0, -110, 0], "set": { "Feeding Station/Building": { "price": 100, "buildingName": "马厩" } } })"));
  for (auto& child : level["children"])
    if (child["name"] == "Points")
      child["children"].push_back(OJson::parse(R"({ "name": "Feeding Station", "position": [3.6, 0, 3.5],
        "components": [{ "type": "VisitorPathPoint", "building": "/Level )" + n +
                                              R"( Places/Feeding Station Place/Feeding Station" }] })"));
  WriteJson(file, templates);
  // The point joins the scene's first point graph (the Level 1 instance's set).
  OJson document = ReadJson(scene);
  // Objects without a template give an empty string here and are passed over.
  for (auto& object : document["objects"])
    if (object.value("template", "") == "Level1") {
      auto& graph = object["set"]["Points/PointGraph"];
      graph["nodes"].push_back("/Level " + n + "/Points/Feeding Station");
      // The node alone is not enough: without a connection to a point already in the graph,
      // validate would report that the graph does not reach it.
      graph["connections"].push_back({{"from", "/Level " + n + "/Points/Centre"}, {"to", "/Level " + n + "/Points/Feeding Station"}});
    }
  WriteJson(scene, document);

  // 3. The commands of the checklist.
  for (const char* command : {"guids", "fill-levels", "fill-zones"}) {
    // Each command loads the scene from disk again, so it works on what the one before it wrote.
    const DesignRun run = Run({command, scene});
    ASSERT_EQ(run.status, 0) << command << "\n" << run.out << run.err;
  }
  const DesignRun checked = Run({"validate", scene});
  ASSERT_EQ(checked.status, 0) << checked.out;
  EXPECT_THAT(checked.out, HasSubstr(": no problems\n"));
  EXPECT_THAT(checked.out, Not(HasSubstr("warning")));
  // fill-levels copies the payout; like the level's lists, into the scene's instance.
  int copied = 0;
  const OJson written = ReadJson(scene);
  for (const auto& object : written["objects"])
    if (object.value("template", "") == "Level" + n + ".Junk")
      for (const char* name : {"Tree 1", "Rock 1", "Planks 1"}) {
        EXPECT_EQ(object["set"][std::string(name) + "/Junk"]["junkResourceAmount"], 40) << name;
        ++copied;
      }
  // Without this count the loop above would also pass when no instance of the junk template was
  // found and nothing was compared.
  EXPECT_EQ(copied, 3);

  // 4. The content rules hold for the copy.
  EXPECT_EQ(content::Lines(content::FarEdgeRule(scene)), "");
  {
    shelter::test::Scenario s;
    s.scene = scene;
    s.frames = 3;
    const shelter::test::ScenarioResult r = s.Run();
    ASSERT_EQ(r.exitCode, 0) << r.error;
    EXPECT_EQ(content::Lines(content::LevelRules(scene, nlohmann::json::parse(r.dump.dump()))), "");
  }

  // 5. Autoplay from the new level's entry plays it to the end: every level complete, one
  // more than the bundled shelter has.
  const fs::path out = dir / "autoplay.txt";
  // The run gets its data and report folders inside the test's own, so it leaves no saves
  // elsewhere. Both output streams go into one file, whose text becomes the message when a check
  // fails.
  const std::string command = std::string(SHELTER_EXE) + " --headless --autoplay --dt 0.1 --seconds 1800 --start-level " +
                              n + " --scene '" + scene + "' --data-dir '" + (dir / "data").string() + "' --report '" +
                              (dir / "report").string() + "' > '" + out.string() + "' 2>&1";
  const int status = std::system(command.c_str());
  // The result of system is a wait status, not an exit code; the code may be taken out only once
  // the process is known to have ended by itself.
  ASSERT_TRUE(WIFEXITED(status));
  const std::string played = Read(out.string());
  ASSERT_EQ(WEXITSTATUS(status), 0) << played;
  std::ifstream csv(dir / "report/levels.csv");
  int rows = 0;
  int complete = 0;
  for (std::string line; std::getline(csv, line);) {
    // The first row holds the column names. It is counted before being skipped, so the test is
    // true for that row alone.
    if (rows++ == 0) continue;
    std::vector<std::string> cells;
    std::istringstream in(line);
    for (std::string cell; std::getline(in, cell, ',');) cells.push_back(cell);
    // Makes sure the fourth cell exists before it is read.
    ASSERT_GE(cells.size(), 5u) << line;
    // A level counts as complete when its fourth cell has something in it; the bool adds 1 or 0.
    complete += !cells[3].empty();
  }
  EXPECT_EQ(complete, before + 1) << played;
  EXPECT_THAT(played, HasSubstr("continued from a save"));
  EXPECT_THAT(played, Not(HasSubstr("-1.0"))) << "no time is negative";
}

}  // namespace
}  // namespace shelter::design::test
