// The bundled shelter's edges: the hero walking as far as he can in every direction stays
// on the ground, and a save that kept a fall (or no position at all) starts him where the
// scene puts him.
#include "support/BundledSaveHandlers.h"
#include "support/Scenario.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>

namespace shelter::test {
namespace {

// The bundled ground is 60 m square around the origin.
constexpr double kHalfGround = 30.0;

TEST(WorldEdgeTest, WalkingPastEveryEdgeOfTheShelterIsStopped) {
  const std::string folder = FreshFolder("world-edge");
  Scenario s;
  s.scene = ScenarioScene("shelter.json");
  s.dt = 1.0 / 30.0;
  // Eight seconds at 5 m/s is 40 m each way: far past any edge from anywhere inside.
  s.script = "0.1 key right down\n8.1 key right up\n8.2 dump " + folder + "/east.json\n" +
             "8.3 key down down\n16.3 key down up\n16.4 dump " + folder + "/south.json\n" +
             "16.5 key left down\n32.5 key left up\n32.6 dump " + folder + "/west.json\n" +
             "32.7 key up down\n48.7 key up up\n48.8 dump " + folder + "/north.json\n";
  s.seconds = 49;
  const ScenarioResult r = s.Run();
  ASSERT_EQ(r.exitCode, 0) << r.error;
  ASSERT_EQ(r.scriptDumps.size(), 4u);
  for (const auto& [name, dump] : r.scriptDumps) {
    const auto& p = dump["hero"]["position"];
    SCOPED_TRACE(name);
    EXPECT_LT(std::abs(p[0].get<double>()), kHalfGround);
    EXPECT_LT(std::abs(p[2].get<double>()), kHalfGround);
    EXPECT_NEAR(p[1].get<double>(), 0.0, 0.1);
  }
  // Stopped at the edge, not short of it: the walls stand right along the ground's edge.
  EXPECT_GT(r.scriptDumps.at(folder + "/east.json")["hero"]["position"][0].get<double>(), kHalfGround - 1.0);
  EXPECT_LT(r.scriptDumps.at(folder + "/west.json")["hero"]["position"][0].get<double>(), -kHalfGround + 1.0);
  for (const auto& line : r.log) EXPECT_EQ(line.text.find("fell below the world"), std::string::npos) << line.text;
}

TEST(WorldEdgeTest, ASaveHoldingAFallStartsTheHeroAtTheStartPosition) {
  Scenario fresh;
  fresh.scene = ScenarioScene("shelter.json");
  fresh.frames = 1;
  const ScenarioResult start = fresh.Run();
  ASSERT_EQ(start.exitCode, 0) << start.error;
  const auto startPosition = start.dump["hero"]["position"];

  for (const char* y : {"-6300000000.0", "\"NaN\"", "\"-Infinity\""}) {
    SCOPED_TRACE(y);
    nlohmann::ordered_json save = nlohmann::ordered_json::parse(start.save);
    auto& position = save["Data"][kHeroHandler]["Hero"]["Position"];
    position["y"] = nlohmann::ordered_json::parse(y);
    Scenario s;
    s.scene = ScenarioScene("shelter.json");
    s.frames = 1;
    s.dataFiles["save.txt"] = save.dump(2);
    const ScenarioResult r = s.Run();
    ASSERT_EQ(r.exitCode, 0) << r.error;
    EXPECT_EQ(r.dump["hero"]["position"], startPosition);
    bool logged = false;
    for (const auto& line : r.log) logged = logged || line.text.rfind("Saved hero position (", 0) == 0;
    EXPECT_TRUE(logged);
    // The next save holds the start position again, so the fall is over for good.
    const auto saved = nlohmann::ordered_json::parse(r.save)["Data"][kHeroHandler]["Hero"]["Position"];
    EXPECT_NEAR(saved["y"].get<double>(), startPosition[1].get<double>(), 1e-3);
  }
}

}  // namespace
}  // namespace shelter::test
