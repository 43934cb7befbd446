// Zones, grown props and the marker and pool components as scene files name them, and the
// zones' sections of the state dump.
#include "app/Registration.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/StateDump.h"
#include "game/core/ObjectAutoDestroy.h"
#include "game/junk/AutoGrownProp.h"
#include "game/junk/GroupJunkZone.h"
#include "game/junk/Junk.h"
#include "game/junk/SingleJunkZone.h"
#include "game/utilities/CharacterMarker.h"
#include "game/utilities/IgnoreGlobalSearch.h"

#include <gtest/gtest.h>

namespace shelter::game {
namespace {

// Builds scenes from JSON text with the application's own component and dump registrations, so the
// type names, keys and dump sections under test are those the program uses.
class ZoneFileTest : public ::testing::Test {
 protected:
  ZoneFileTest() : scene(app) {
    app::RegisterComponents(registry);
    app::RegisterDumpSections(dump);
  }
  // Takes the bare object list and wraps it into a whole scene document. The name passed last is
  // just a label for the parser; the text comes from the argument.
  void Load(const std::string& objects) {
    file = SceneFile::Parse(registry, R"({ "objects": [)" + objects + "] }", "zones.json");
    file->Build(scene);
  }
  template <class T>
  T& At(const char* path) {
    // A wrong path or a missing component throws with the path in the message, so the test fails
    // there instead of going through a null pointer.
    GameObject* o = scene.Find(path);
    if (!o || !o->GetComponent<T>()) throw std::runtime_error(std::string("nothing at ") + path);
    return *o->GetComponent<T>();
  }

  // The scene is built on the application, so this comes first and is destroyed after it.
  Application app;
  Scene scene;
  ComponentRegistry registry;
  StateDump dump;
  std::unique_ptr<SceneFile> file;
};

TEST_F(ZoneFileTest, DefaultsAreTheComponentsOwn) {
  // The expected numbers in this test, such as 5.0 and 2.5, are exact in binary, so comparing them
  // with == holds even if the component stores them as floats.
  const nlohmann::json group = registry.Find("GroupJunkZone")->Defaults();
  EXPECT_EQ(group["zones"], nlohmann::json::array());
  EXPECT_EQ(group["distanceFinder"]["distance"], 5.0);
  EXPECT_EQ(group["distanceFinder"]["drawGizmos"], true);
  const nlohmann::json prop = registry.Find("AutoGrownProp")->Defaults();
  EXPECT_EQ(prop["duration"], 1.0);
  EXPECT_EQ(prop["targets"], nlohmann::json::array());
  const nlohmann::json destroy = registry.Find("ObjectAutoDestroy")->Defaults();
  EXPECT_EQ(destroy["Delay"], 2.5);
  EXPECT_EQ(destroy["UnparentChilds"], true);
  for (const char* type : {"SingleJunkZone", "CharacterMarker", "IgnoreGlobalSearch", "ParticlesRestarter",
                           "PoolReleaseHandler"})
    EXPECT_NE(registry.Find(type), nullptr) << type;
}

TEST_F(ZoneFileTest, AGroupOfFileZonesGrowsItsPropsAndTheDumpShowsRememberedAnswers) {
  Load(R"(
    { "name": "A", "components": [{ "type": "Junk", "maxHp": 2, "guid": "a" }, { "type": "SingleJunkZone" },
                                  { "type": "CharacterMarker" }, { "type": "IgnoreGlobalSearch" }] },
    { "name": "B", "components": [{ "type": "Junk", "maxHp": 2, "guid": "b" }, { "type": "SingleJunkZone" }] },
    { "name": "Group", "components": [{ "type": "GroupJunkZone", "zones": ["A", "B"],
                                        "distanceFinder": { "distance": 7, "drawGizmos": false } }] },
    { "name": "Props", "components": [{ "type": "AutoGrownProp", "targets": ["Props/Flower"], "junkZone": "Group",
                                        "duration": 0.5 }],
      "children": [{ "name": "Flower", "scale": 2 }] },
    { "name": "Puff", "components": [{ "type": "ObjectAutoDestroy", "Delay": 1, "UnparentChilds": false },
                                     { "type": "ParticlesRestarter" }, { "type": "PoolReleaseHandler" }] }
  )");
  auto& group = At<GroupJunkZone>("Group");
  // Stops the test on a wrong count, since the next line indexes the list.
  ASSERT_EQ(group.zones.size(), 2u);
  EXPECT_EQ(group.zones[0], &At<SingleJunkZone>("A"));
  EXPECT_EQ(group.distanceFinder.distance, 7.f);
  EXPECT_FALSE(group.distanceFinder.drawGizmos);
  EXPECT_EQ(At<ObjectAutoDestroy>("Puff").Delay, 1.f);

  // The test itself asks no zone. The prop's query in this frame makes the group ask A, which
  // answers "dirty", and the search ends there. The dump then reports remembered answers without
  // asking, so B stays null.
  scene.Frame(0.02f);
  const auto zones = dump.Write(scene)["zones"];
  ASSERT_EQ(zones.size(), 3u);
  EXPECT_EQ(zones[0]["path"], "A");
  EXPECT_EQ(zones[0]["clean"], false);
  EXPECT_EQ(zones[1]["clean"], nullptr);  // the group stopped asking at A
  EXPECT_EQ(zones[2]["type"], "GroupJunkZone");
  EXPECT_EQ(zones[2]["zones"], nlohmann::ordered_json::parse(R"(["A", "B"])"));
  EXPECT_FALSE(scene.Find("Props/Flower")->activeSelf());

  // 5 damage exceeds the 2 health of each. Clearing A sends the group on to B, which now remembers
  // "dirty"; clearing B then turns the group clean and starts the prop.
  At<Junk>("A").Damage(5.f);
  At<Junk>("B").Damage(5.f);
  // 30 frames of 0.02 s make 0.6 s, enough to finish the growth of 0.5 s.
  for (int i = 0; i < 30; ++i) scene.Frame(0.02f);
  const auto after = dump.Write(scene);
  EXPECT_EQ(after["zones"][2]["clean"], true);
  const auto& flower = after["grownProps"][0]["targets"][0];
  EXPECT_EQ(flower["active"], true);
  // The single number 2 in the scene text stands for all three axes.
  EXPECT_EQ(flower["scale"], nlohmann::ordered_json::parse("[2.0, 2.0, 2.0]"));
}

}  // namespace
}  // namespace shelter::game
