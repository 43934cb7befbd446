/*
 * Checks what a junk pays when it is cleared and what panel it offers for the tools it needs. The
 * tests build a small scene through JunkWorld, call Damage directly instead of letting the hero
 * work, then read the profile's inventory, the particle pool or the panel. Both fixtures create
 * their objects inside the world's build callback, so a test has to call a Start before it touches
 * the junk, reward or info pointers, which are null until then.
 */
#include "engine/core/Prefab.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/ui/UIGroup.h"
#include "game/hud/NiceUIWorldControlPanel.h"
#include "game/core/ParticlesProvider.h"
#include "game/junk/JunkReward.h"
#include "game/junk/JunkToolsInfo.h"
#include "game/junk/JunkToolsInfoView.h"
#include "game/junk/SimpleHeroJunkInteraction.h"
#include "game/junk/JunkTestWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace shelter::game {
namespace {

using testing::JunkWorld;
using testing::TempFolder;

// A junk with 5 health whose reward sits on a child object one unit above it. The offset lets a
// test tell the reward's own position, (30, 1, 0), from the junk's, (30, 0, 0).
class JunkRewardTest : public ::testing::Test {
 protected:
  void Start() {
    world.Start([&](JunkWorld& w) {
      junk = &w.AddJunk("Heap", {30.f, 0.f, 0.f}, 5.f, [&](GameObject& o, InteractiveJunk&) {
        GameObject& spot = w.scene->CreateObject("RewardSpot", &o);
        spot.transform().SetLocalPosition({0.f, 1.f, 0.f});
        reward = &spot.AddComponent<JunkReward>();
        reward->RewardAmount = InventoryItem(2, 7);
        reward->rewardEffect = &coins;
      });
    });
    world.Frame();
  }

  // Declared before the world because the world's constructor takes its path. Members are
  // destroyed in reverse order, so the scene is also gone before the folder is removed.
  TempFolder folder{"reward"};
  JunkWorld world{folder.path()};
  CodePrefab coins{"Coins", [](GameObject& o) { o.AddComponent<ParticleEffect>().duration = 1.f; }};
  Junk* junk = nullptr;
  JunkReward* reward = nullptr;
};

TEST_F(JunkRewardTest, PaysOnTheLastHitOnlyAndPlaysTheEffectAfterTheJunkIsGone) {
  Start();
  auto& inventory = world.profile().Inventory();
  // Leaves 1 of 5 health, so nothing may be paid yet; the second hit of 4 is more than what
  // remains and clears the junk.
  junk->Damage(4.f);
  EXPECT_EQ(inventory.GetItemCount(2), 0);

  // Starts at -1, a count the inventory would not give, so a listener that is never called fails
  // the check as well.
  int countSeenByLaterListener = -1;
  junk->DamageRecived.Add(CallbackKey::Tag(this), [&] { countSeenByLaterListener = inventory.GetItemCount(2); });
  junk->Damage(4.f);
  EXPECT_EQ(inventory.GetItemCount(2), 7);
  EXPECT_EQ(countSeenByLaterListener, 7);  // paid inside the hit, before the junk goes
  EXPECT_FALSE(junk->gameObject().activeSelf());

  auto& pool = world.Resolve<ParticlesProvider>();
  std::vector<ParticleEffect*> shown;
  pool.gameObject().GetComponentsInChildren(shown);  // active copies only
  ASSERT_EQ(shown.size(), 1u);
  const glm::vec3 at = shown[0]->transform().position();
  EXPECT_FLOAT_EQ(at.x, 30.f);
  EXPECT_FLOAT_EQ(at.y, 1.f);

  world.Frames(10);  // 1.25 s: past the effect's main duration
  EXPECT_FALSE(shown[0]->gameObject().activeSelf());
  // The first Pop must give a different copy and the second the one that played: a finished copy
  // is reusable, but it is not the next one handed out.
  ParticleEffect* other = pool.Pop(coins);
  EXPECT_NE(other, shown[0]);
  EXPECT_EQ(pool.Pop(coins), shown[0]);  // back in the pool
}

TEST_F(JunkRewardTest, MissingEffectStillPays) {
  world.Start([&](JunkWorld& w) {
    junk = &w.AddJunk("Heap", {30.f, 0.f, 0.f}, 1.f, [&](GameObject& o, InteractiveJunk&) {
      // The reward sits on the junk's own object here, which is why the warning names "Heap".
      o.AddComponent<JunkReward>().RewardAmount = InventoryItem(0, 3);
    });
  });
  world.Frame();
  LogCapture log;
  junk->Damage(1.f);
  EXPECT_EQ(world.profile().Inventory().GetItemCount(0), 3);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "JunkReward \"Heap\" has no rewardEffect"));
}

// Two junks with different reward types share one scene, and the second is cleared first. If both
// rewards listened to the second junk, type 1 would be paid too early; if both listened to the
// first, type 2 would not be paid at all.
TEST(JunkRewardScopeTest, EachRewardPaysForItsOwnJunkOnly) {
  TempFolder folder("reward-scope");
  JunkWorld world(folder.path());
  Junk* first = nullptr;
  Junk* second = nullptr;
  const auto withReward = [](std::int32_t type) {
    // Captures the type by value, since the returned callback runs after withReward has returned.
    return [type](GameObject& o, InteractiveJunk&) {
      o.scene().CreateObject("Reward", &o).AddComponent<JunkReward>().RewardAmount = InventoryItem(type, 1);
    };
  };
  world.Start([&](JunkWorld& w) {
    first = &w.AddJunk("First", {30.f, 0.f, 0.f}, 1.f, withReward(1));
    second = &w.AddJunk("Second", {40.f, 0.f, 0.f}, 1.f, withReward(2));
  });
  world.Frame();
  LogCapture log;  // neither reward has an effect; that is logged, not asserted here
  second->Damage(1.f);
  EXPECT_EQ(world.profile().Inventory().GetItemCount(1), 0);
  EXPECT_EQ(world.profile().Inventory().GetItemCount(2), 1);
  first->Damage(1.f);
  EXPECT_EQ(world.profile().Inventory().GetItemCount(1), 1);
  EXPECT_EQ(world.profile().Inventory().GetItemCount(2), 1);
}

// ---- tools panel ------------------------------------------------------------------------

class JunkToolsInfoTest : public ::testing::Test {
 protected:
  // Gives the junk one interaction per entry, each on its own child object and repeats included,
  // so a test can list a tool twice.
  void Start(std::vector<HeroToolTypeId> tools) {
    world.Start([&](JunkWorld& w) {
      junk = &w.AddJunk("Heap", {30.f, 0.f, 0.f}, 5.f, [&](GameObject& o, InteractiveJunk& ij) {
        for (HeroToolTypeId tool : tools) {
          auto& interaction = w.scene->CreateObject("Work", &o).AddComponent<SimpleHeroJunkInteraction>();
          interaction.tool = tool;
          ij.heroInteractions.push_back(&interaction);
        }
        info = &o.AddComponent<JunkToolsInfo>();
        info->junk = o.GetComponent<Junk>();
        info->interactiveJunk = &ij;
        info->viewPrefab = &panel;
      });
    });
    world.Frame();
  }

  TempFolder folder{"tools-info"};
  JunkWorld world{folder.path()};
  // Builds icons in the order Axe, Spade, Saw; the tests index toolIcons by that order. Hand is
  // left out on purpose for the panel test.
  CodePrefab panel{"ToolsPanel", [](GameObject& o) {
                     o.AddComponent<UIGroup>();
                     o.AddComponent<NiceUIWorldControlPanel>();
                     auto& view = o.AddComponent<JunkToolsInfoView>();
                     for (HeroToolTypeId tool : {HeroToolTypeId::Axe, HeroToolTypeId::Spade, HeroToolTypeId::Saw}) {
                       GameObject& icon = o.scene().CreateObject("Icon", &o);
                       view.toolIcons.push_back({&icon, tool});
                     }
                   }};
  Junk* junk = nullptr;
  JunkToolsInfo* info = nullptr;
};

// One row of the availability table. A toolsLevel of 0 means the hero holds the tools, -1 that he
// holds none.
struct AvailabilityCase {
  const char* name;
  std::vector<HeroToolTypeId> tools;
  int toolsLevel;
  bool cleared;
  bool available;
};

class JunkToolsAvailabilityTest : public JunkToolsInfoTest, public ::testing::WithParamInterface<AvailabilityCase> {};

TEST_P(JunkToolsAvailabilityTest, OfferedOnlyWhileItHasHealthAndTheHeroHoldsNoneOfItsTools) {
  const AvailabilityCase& c = GetParam();
  Start(c.tools);
  // No frame runs between these changes and the question, so IsAvailable has to answer from the
  // current level and health.
  world.profile().ToolsProgression()->SetToolsLevel(c.toolsLevel);
  if (c.cleared) junk->Damage(100.f);
  EXPECT_EQ(info->IsAvailable(), c.available);
  EXPECT_TRUE(info->IsReachably());
}

// Cleared lists no tools, which by itself would make the junk available, as NoInteractions shows;
// its false can therefore come only from the lost health.
INSTANTIATE_TEST_SUITE_P(
    Cases, JunkToolsAvailabilityTest,
    ::testing::Values(AvailabilityCase{"ToolsHeld", {HeroToolTypeId::Axe}, 0, false, false},
                      AvailabilityCase{"NoInteractions", {}, 0, false, true},
                      AvailabilityCase{"NoToolHeld", {HeroToolTypeId::Axe}, -1, false, true},
                      AvailabilityCase{"Cleared", {}, 0, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(JunkToolsInfoTest, PanelIsMadeOnceLitForTheJunksToolsAndSwitchedOffWhenHandedBack) {
  Start({HeroToolTypeId::Spade, HeroToolTypeId::Hand, HeroToolTypeId::Spade});
  // The repeated Spade is dropped and the order of first appearance is kept.
  EXPECT_EQ(info->Tools(), (std::vector<HeroToolTypeId>{HeroToolTypeId::Spade, HeroToolTypeId::Hand}));
  IUIWorldControl* control = info->GetUIWorldControl();
  ASSERT_NE(control, nullptr);
  JunkToolsInfoView* view = info->View();
  ASSERT_EQ(control, view);
  EXPECT_TRUE(view->gameObject().activeSelf());
  // Icons: Axe off, Spade on, Saw off; the Hand has no icon and lights nothing.
  const std::vector<bool> lit{view->toolIcons[0].icon->activeSelf(), view->toolIcons[1].icon->activeSelf(),
                              view->toolIcons[2].icon->activeSelf()};
  EXPECT_EQ(lit, (std::vector<bool>{false, true, false}));

  info->DisposeUIWorldControl();
  EXPECT_FALSE(view->gameObject().activeSelf());
  EXPECT_EQ(info->GetUIWorldControl(), view);  // the same panel again
  EXPECT_TRUE(view->gameObject().activeSelf());

  // The one value drives both fade and size: 0.5 becomes the group's alpha and the panel's x
  // scale.
  view->SetVisibility(0.5f, false);
  const auto* group = view->GetComponent<UIGroup>();
  EXPECT_FLOAT_EQ(group->alpha, 0.5f);
  EXPECT_FALSE(group->blocksRaycasts);
  EXPECT_FLOAT_EQ(view->transform().localScale().x, 0.5f);
}

TEST_F(JunkToolsInfoTest, MissingTemplateIsLoggedAndGivesNoControl) {
  Start({});
  // Cleared after Start, which had set it, so the template must be looked up when the control is
  // asked for.
  info->viewPrefab = nullptr;
  LogCapture log;
  EXPECT_EQ(info->GetUIWorldControl(), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "JunkToolsInfo \"Heap\" has no viewPrefab"));
}

}  // namespace
}  // namespace shelter::game
