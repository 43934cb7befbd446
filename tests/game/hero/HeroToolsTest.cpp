/*
 * Checks how a tool's level becomes damage and a visible model. The first tests question a bare
 * HeroToolsDataSet; the rest use a full hero with three holders, where the profile's single level
 * selects the row for every tool and ActiveTool decides which holder shows its model. Because the
 * level may lie outside the table, the tests keep the raw level, the clamped row and the model
 * fallback apart. Holders catch up with a new level when their tool is taken up again, so the
 * tests put the tool down before changing it.
 */
#include "HeroWorld.h"

#include "engine/core/Log.h"
#include "game/hero/HeroToolHolder.h"
#include "game/hero/HeroToolInfo.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <memory>
#include <vector>

namespace shelter::game {
namespace {

using testing::HeroWorld;

// A row is a model prefab, which may be null, and its damage per second; its index in the vector
// is the level.
HeroToolsDataSet::ToolGroup Group(HeroToolTypeId type, std::vector<HeroToolInfo> levels) {
  return {type, std::move(levels)};
}

// With five rows, level -1 reads row 0 (10) and level 7 reads row 4 (14).
TEST(HeroToolsDataSetTest, LevelsAreClampedToTheTable) {
  Application app;
  Scene scene(app);
  auto& table = scene.CreateObject("Tools").AddComponent<HeroToolsDataSet>();
  table.toolGroups.push_back(Group(HeroToolTypeId::Axe, {{nullptr, 10}, {nullptr, 11}, {nullptr, 12}, {nullptr, 13}, {nullptr, 14}}));
  const struct {
    int level;
    float dps;
  } cases[] = {{-1, 10}, {0, 10}, {2, 12}, {4, 14}, {7, 14}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(table.GetToolInfo(HeroToolTypeId::Axe, c.level).DPS, c.dps);
  }
}

TEST(HeroToolsDataSetTest, AuthoringErrorsAreLoggedOnceAndDealNothing) {
  Application app;
  Scene scene(app);
  auto& table = scene.CreateObject("Tools").AddComponent<HeroToolsDataSet>();
  table.toolGroups.push_back(Group(HeroToolTypeId::Saw, {{nullptr, 3}}));
  table.toolGroups.push_back(Group(HeroToolTypeId::Saw, {{nullptr, 99}}));
  table.toolGroups.push_back(Group(HeroToolTypeId::Spade, {}));
  // Capturing starts after the table is filled, so the messages counted below come from the
  // lookups.
  LogCapture log;
  EXPECT_EQ(table.GetToolInfo(HeroToolTypeId::Saw, 0).DPS, 3.f);  // the first group counts
  EXPECT_EQ(log.Count("HeroToolsDataSet: a second group for tool 6 is ignored; each tool needs exactly one group"), 1);
  // Repeated lookups must still leave one message per faulty tool, or a lookup made every frame
  // would flood the log.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(table.GetToolInfo(HeroToolTypeId::Pickaxe, 2).DPS, 0.f);
    EXPECT_EQ(table.GetToolInfo(HeroToolTypeId::Spade, 0).DPS, 0.f);
  }
  // The messages carry numeric tool ids (6 for Saw, 5 for Pickaxe, 3 for Spade), so renumbering
  // the enum breaks these checks.
  EXPECT_EQ(log.Count("HeroToolsDataSet has no group for tool 5; it deals no damage and shows no model"), 1);
  EXPECT_EQ(log.Count("HeroToolsDataSet: tool 3 has no levels; it deals no damage and shows no model"), 1);
}

// Gives the hero a table with gaps in its models and one holder each for axe, spade and saw. The
// table has raw pointers to the prefabs, so those are declared before the world and are destroyed
// after it.
class HeroToolsTest : public ::testing::Test {
 protected:
  HeroToolsTest()
      : axe1("Axe1", [](GameObject&) {}),
        axe3("Axe3", [](GameObject&) {}),
        spade0("Spade0", [](GameObject&) {}),
        saw0("Saw0", [](GameObject&) {}) {
    // Must be set before Start, which calls it while building the scene. Axe levels 0 and 2 and
    // saw level 1 have no model, which exercises the fallback to a lower row.
    world.fillTools = [this](HeroToolsDataSet& t) {
      t.toolGroups.push_back(Group(HeroToolTypeId::Axe, {{nullptr, 1}, {&axe1, 2}, {nullptr, 3}, {&axe3, 4}}));
      t.toolGroups.push_back(Group(HeroToolTypeId::Spade, {{&spade0, 5}}));
      t.toolGroups.push_back(Group(HeroToolTypeId::Saw, {{&saw0, 6}, {nullptr, 7}}));
    };
    world.Start([this](Scene& scene) {
      GameObject& hand = scene.CreateObject("Hand", &world.hero->gameObject());
      axeHolder = &scene.CreateObject("AxeHolder", &hand).AddComponent<HeroToolHolder>();
      // The lifecycle is suspended here, so the tool type is in place before the holder comes to
      // life.
      axeHolder->toolType = HeroToolTypeId::Axe;
      spadeHolder = &scene.CreateObject("SpadeHolder", &hand).AddComponent<HeroToolHolder>();
      spadeHolder->toolType = HeroToolTypeId::Spade;
      sawHolder = &scene.CreateObject("SawHolder", &hand).AddComponent<HeroToolHolder>();
      sawHolder->toolType = HeroToolTypeId::Saw;
    });
  }
  // One level serves all tools; there is none per tool.
  void SetLevel(int level) { world.profile().ToolsProgression()->SetToolsLevel(level); }
  // Gives an empty name when there is no view, so a missing model fails the comparison instead of
  // crashing the test.
  static std::string ViewName(const HeroToolHolder& h) { return h.ToolView() ? h.ToolView()->name() : ""; }

  CodePrefab axe1, axe3, spade0, saw0;
  HeroWorld world;
  HeroToolHolder* axeHolder = nullptr;
  HeroToolHolder* spadeHolder = nullptr;
  HeroToolHolder* sawHolder = nullptr;
};

TEST_F(HeroToolsTest, DamagePerSecondFollowsTheProfileLevelClampedToTheTable) {
  const struct {
    int level;
    float axe;
    float spade;
  } cases[] = {{0, 1, 5}, {2, 3, 5}, {3, 4, 5}, {9, 4, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    SetLevel(c.level);
    // The hero reports the raw level, and clamping happens only in the table lookup: level 9 stays
    // 9 here but reads axe row 3 (4) and the spade's only row (5).
    EXPECT_EQ(world.hero->GetToolLevel(HeroToolTypeId::Axe), c.level);
    EXPECT_EQ(world.hero->GetToolInfo(HeroToolTypeId::Axe).DPS, c.axe);
    EXPECT_EQ(world.hero->GetToolInfo(HeroToolTypeId::Spade).DPS, c.spade);
  }
}

TEST_F(HeroToolsTest, ToolOwnershipFollowsTheSharedLevel) {
  const std::array<HeroToolTypeId, 2> some{HeroToolTypeId::Saw, HeroToolTypeId::Axe};
  // Chainsaw has no group in the table and is owned all the same: ownership depends on the level
  // alone.
  EXPECT_TRUE(world.hero->ContainsTool(HeroToolTypeId::Chainsaw));
  EXPECT_TRUE(world.hero->ContainsAnyTool(some));
  EXPECT_FALSE(world.hero->ContainsAnyTool({}));
  // A negative level means no tools at all, although the damage lookup would clamp it to row 0.
  SetLevel(-1);
  EXPECT_FALSE(world.hero->ContainsTool(HeroToolTypeId::Axe));
  EXPECT_FALSE(world.hero->ContainsAnyTool(some));
}

TEST_F(HeroToolsTest, HoldersShowTheActiveToolsModelAndHideTheOthers) {
  SetLevel(2);  // level 2 has no model: the level-1 model stands in
  world.hero->ActiveTool(HeroToolTypeId::Axe);
  ASSERT_TRUE(axeHolder->IsActiveHolder());
  EXPECT_EQ(ViewName(*axeHolder), "Axe1");
  EXPECT_EQ(axeHolder->ToolView()->parent(), &axeHolder->gameObject());
  EXPECT_TRUE(axeHolder->ToolView()->activeSelf());
  EXPECT_FALSE(spadeHolder->IsActiveHolder());

  world.hero->ActiveTool(HeroToolTypeId::Spade);
  EXPECT_FALSE(axeHolder->IsActiveHolder());
  // The hidden view is kept so that taking the tool up again can reuse it.
  EXPECT_FALSE(axeHolder->ToolView()->activeSelf());  // kept, hidden
  EXPECT_EQ(ViewName(*spadeHolder), "Spade0");
  EXPECT_TRUE(spadeHolder->ToolView()->activeSelf());

  world.hero->ActiveTool(std::nullopt);
  EXPECT_FALSE(spadeHolder->IsActiveHolder());
  EXPECT_FALSE(spadeHolder->ToolView()->activeSelf());
}

TEST_F(HeroToolsTest, TakingAToolUpAfterAnUpgradeRebuildsItsModel) {
  SetLevel(1);
  world.hero->ActiveTool(HeroToolTypeId::Axe);
  GameObject* first = axeHolder->ToolView();
  world.hero->ActiveTool(std::nullopt);
  SetLevel(2);  // no model of its own: the old one is shown again
  world.hero->ActiveTool(HeroToolTypeId::Axe);
  // Comparing pointers shows that the view was reused, not rebuilt from the same prefab. Level 2
  // falls back to Axe1, the model already there.
  EXPECT_EQ(axeHolder->ToolView(), first);
  EXPECT_TRUE(first->activeSelf());
  world.hero->ActiveTool(std::nullopt);
  SetLevel(3);
  world.hero->ActiveTool(HeroToolTypeId::Axe);
  EXPECT_EQ(ViewName(*axeHolder), "Axe3");
  // The old view has to be gone only once a frame has run, so the children are counted after it.
  world.Frames(1);
  EXPECT_EQ(axeHolder->gameObject().childCount(), 1u);  // the old model is gone
}

TEST_F(HeroToolsTest, LevelsFarPastTheTableHoldItsLastRowAndItsLastModel) {
  // The shop has no cap, so a long game (or an edited save) goes far past the table. The
  // saw's last row has no model of its own: the search for one must not walk down from
  // the level itself.
  for (const int level : {std::numeric_limits<int>::max(), 1000, 3}) {
    // For the saw every level here clamps to row 1, which gives 7 damage but no model, so the
    // search steps down once to Saw0. Starting from the largest int instead would take about two
    // billion steps.
    SCOPED_TRACE(level);
    SetLevel(level);
    EXPECT_TRUE(world.hero->ContainsTool(HeroToolTypeId::Saw));
    EXPECT_EQ(world.hero->GetToolInfo(HeroToolTypeId::Saw).DPS, 7.f);
    world.hero->ActiveTool(HeroToolTypeId::Saw);
    EXPECT_EQ(ViewName(*sawHolder), "Saw0");
    EXPECT_TRUE(sawHolder->ToolView()->activeSelf());
    world.hero->ActiveTool(HeroToolTypeId::Axe);
    // Level 3 is exactly the axe's last row, so all three levels must give the same model.
    EXPECT_EQ(ViewName(*axeHolder), "Axe3");
    world.hero->ActiveTool(std::nullopt);
  }
}

}  // namespace
}  // namespace shelter::game
