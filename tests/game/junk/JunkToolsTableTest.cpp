// A junk that needs a tool the tools table does not hold is an authoring error the scene
// does not start with (the hero would otherwise work on it at no damage for ever).
#include "engine/scene/SceneLoadError.h"
#include "game/junk/JunkTestWorld.h"
#include "game/junk/SimpleHeroJunkInteraction.h"

#include <gtest/gtest.h>

namespace shelter::game {
namespace {

using testing::JunkWorld;
using testing::TempFolder;
using testing::ToolDps;

void AddAxeJunk(JunkWorld& w) {
  w.AddJunk("Crate", {5.f, 0.f, 0.f}, 10.f, [&](GameObject& o, InteractiveJunk& ij) {
    auto& axe = o.AddComponent<SimpleHeroJunkInteraction>();
    axe.tool = HeroToolTypeId::Axe;
    ij.heroInteractions.push_back(&axe);
  });
}

TEST(JunkToolsTableTest, AJunkNeedingAToolWithoutAGroupStopsTheSceneNamingBoth) {
  TempFolder folder("missing-tool");
  JunkWorld world(folder.path());
  try {
    world.Start(AddAxeJunk, {ToolDps{HeroToolTypeId::Hand, 1.f}, ToolDps{HeroToolTypeId::Scythe, 3.f}});
    FAIL() << "the scene started";
  } catch (const SceneLoadError& e) {
    EXPECT_STREQ(e.what(), "junk \"Crate\" needs the tool Axe, which has no group in the tools table \"Tools\"");
  }
  // Nothing of the refused scene woke up.
  EXPECT_EQ(world.scene->FindObjectOfType<Junk>(true), nullptr);
}

TEST(JunkToolsTableTest, EveryToolInTheTableStartsTheScene) {
  TempFolder folder("all-tools");
  JunkWorld world(folder.path());
  EXPECT_NO_THROW(world.Start(AddAxeJunk, {ToolDps{HeroToolTypeId::Axe, 2.f}}));
}

}  // namespace
}  // namespace shelter::game
