/*
 * Checks what the hero code exposes to tools: the sections it adds to a state dump, and the
 * component types it registers with their default field values. The dump tests start a hero world,
 * run one frame, change the live objects and then write the dump as JSON. The registry test needs
 * no world, since it reads the defaults from the type information alone.
 */
#include "HeroWorld.h"

#include "engine/audio/AudioComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/StateDump.h"
#include "game/hero/HeroComponents.h"

#include <gtest/gtest.h>

namespace shelter::game {
namespace {

using testing::HeroWorld;

TEST(HeroComponentsTest, DumpShowsTheHeroAndTheToolLevel) {
  HeroWorld world;
  world.Start();
  world.Frames(1);
  // No frame runs between this and the dump, so the position is written out just as it was set.
  world.hero->transform().SetPosition({1.f, 0.f, 2.5f});
  world.hero->ActiveTool(HeroToolTypeId::Scythe);
  world.profile().ToolsProgression()->SetToolsLevel(3);

  StateDump dump;
  RegisterHeroDumpSections(dump);
  const StateDump::Json state = dump.Write(*world.scene);
  EXPECT_EQ(state["hero"]["position"], StateDump::Vector(glm::vec3(1.f, 0.f, 2.5f)));
  EXPECT_EQ(state["hero"]["activeTool"], "Scythe");
  EXPECT_EQ(state["hero"]["freeRoaming"], true);
  // The tool level comes from the profile's progression and sits at the root of the dump, not
  // under the hero.
  EXPECT_EQ(state["toolLevel"], 3);
}

TEST(HeroComponentsTest, DumpTellsFreeRoamingOnlyWhileTheHeroCanRoam) {
  HeroWorld world;
  world.Start();
  world.Frames(1);
  StateDump dump;
  RegisterHeroDumpSections(dump);
  // Writes a new dump on every call, so each check sees the hero's state at that moment.
  const auto roaming = [&] { return dump.Write(*world.scene)["hero"]["freeRoaming"].get<bool>(); };
  EXPECT_TRUE(roaming());
  // Held as a chest or the tutorial holds it: the component is off, nothing roams.
  world.hero->SetEnabled(false);
  EXPECT_FALSE(roaming());
  world.hero->SetEnabled(true);
  EXPECT_TRUE(roaming());
  // The component was enabled again above, so only the inactive object can turn the flag off here.
  world.hero->gameObject().SetActive(false);
  EXPECT_FALSE(roaming());
}

TEST(HeroComponentsTest, DumpListsEachToolsDamagePerSecondLevelByLevel) {
  HeroWorld world;
  world.fillTools = [](HeroToolsDataSet& tools) {
    // The second value of each entry is the damage, and its place in the list is the level. Hand
    // thus dumps as 2 and 3.5, with the groups keyed by tool name.
    tools.toolGroups = {{HeroToolTypeId::Hand, {{nullptr, 2.f}, {nullptr, 3.5f}}},
                        {HeroToolTypeId::Pickaxe, {{nullptr, 4.f}, {nullptr, 6.f}, {nullptr, 9.f}}}};
  };
  world.Start();
  world.Frames(1);
  StateDump dump;
  RegisterHeroDumpSections(dump);
  const StateDump::Json state = dump.Write(*world.scene);
  EXPECT_EQ(state["hero"]["tools"], (StateDump::Json{{"Hand", {2.0, 3.5}}, {"Pickaxe", {4.0, 6.0, 9.0}}}));
}

TEST(HeroComponentsTest, RegistryKnowsTheEditorFieldsWithTheirDefaults) {
  ComponentRegistry registry;
  RegisterAudioComponents(registry);
  RegisterHeroComponents(registry);
  const ComponentTypeInfo* input = registry.Find("PlayerInput");
  ASSERT_NE(input, nullptr);
  // The float suffix matters: 0.3f widened to double differs from the double 0.3.
  EXPECT_EQ(input->Defaults()["FastTapTime"], 0.3f);
  EXPECT_EQ(input->Defaults()["FastTapMaxDelta"], 50.f);
  const ComponentTypeInfo* movement = registry.Find("MovementMechanic");
  ASSERT_NE(movement, nullptr);
  EXPECT_EQ(movement->Defaults()["TorqueSpeed"], 360.f);
  EXPECT_EQ(movement->Defaults()["moveSpeed"], 5.f);
  const ComponentTypeInfo* holder = registry.Find("HeroToolHolder");
  ASSERT_NE(holder, nullptr);
  // The tool type default is stored as its name, not as a number.
  EXPECT_EQ(holder->Defaults()["toolType"], "Hand");
  for (const char* name : {"Hero", "Location", "HeroToolsDataSet", "CharacterAnimationController"})
    EXPECT_NE(registry.Find(name), nullptr) << name;
}

}  // namespace
}  // namespace shelter::game
