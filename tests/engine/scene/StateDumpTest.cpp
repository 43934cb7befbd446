/*
 * Registers section writers on a dump, writes out a scene that has run three frames, and checks
 * the key order, the rounded numbers and the text form.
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
  // Sections keep the order they were first declared in; a later Set replaces the writer
  // in place.
  dump.Set("first", [](Scene&) { return StateDump::Json(); });
  dump.Set("points", [](Scene&) { return StateDump::Json::array(); });
  dump.Set("extra", [](Scene&) { return StateDump::Json("last"); });
  dump.Set("points",
           [](Scene&) { return StateDump::Json::array({StateDump::Vector(glm::vec3(1.00001f, -0.00001f, 2.5f))}); });

  const StateDump::Json out = dump.Write(scene);
  std::vector<std::string> keys;
  for (const auto& [k, v] : out.items()) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"time", "frame", "first", "points", "extra"}));
  // Exact comparison works only because the dump rounds: three float steps of 0.1 add up to
  // slightly more than the double 0.3.
  EXPECT_EQ(out["time"].get<double>(), 0.3);
  EXPECT_EQ(out["frame"], 3);
  EXPECT_EQ(out["first"], nullptr);
  EXPECT_EQ(out["extra"], "last");
  // The tiny negative component has to print as 0.0, without a minus sign.
  EXPECT_EQ(out["points"][0].dump(), "[1.0,0.0,2.5]");
  EXPECT_EQ(dump.Text(scene), dump.Text(scene));
  EXPECT_EQ(dump.Text(scene).back(), '\n');
}

}  // namespace
}  // namespace shelter
