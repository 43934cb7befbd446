/*
 * Steps a bare scene by three frames, adds two sections of its own to a state dump and checks the
 * JSON: the order of sections, the values of an empty game and the rounding of numbers.
 */
#include "engine/core/Scene.h"
#include "engine/scene/StateDump.h"

#include <gtest/gtest.h>

namespace shelter {
namespace {

TEST(StateDumpTest, KeepsItsSectionOrderAndRoundsNumbers) {
  Application app;
  Scene scene(app);
  for (int i = 0; i < 3; ++i) scene.Frame(0.1f);
  StateDump dump;
  // The second number must come out as 0.0, without the minus sign that rounding a small negative
  // can leave.
  dump.Set("junk", [](Scene&) { return StateDump::Json::array({StateDump::Vector(glm::vec3(1.00001f, -0.00001f, 2.5f))}); });
  dump.Set("extra", [](Scene&) { return StateDump::Json("last"); });

  const StateDump::Json out = dump.Write(scene);
  std::vector<std::string> keys;
  for (const auto& [k, v] : out.items()) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"time", "frame", "hero", "inventory", "toolLevel", "junk", "buildings",
                                            "levels", "chests", "tutorial", "visitors", "extra"}));
  // Three steps of 0.1f do not add up to the double 0.3, so this exact match relies on rounding.
  EXPECT_EQ(out["time"].get<double>(), 0.3);
  EXPECT_EQ(out["frame"], 3);
  EXPECT_EQ(out["hero"], nullptr);
  EXPECT_EQ(out["visitors"], StateDump::Json::array());
  EXPECT_EQ(out["junk"][0].dump(), "[1.0,0.0,2.5]");
  EXPECT_EQ(dump.Text(scene), dump.Text(scene));
  EXPECT_EQ(dump.Text(scene).back(), '\n');
}

}  // namespace
}  // namespace shelter
