// Reward chests in a small main scene: the hero stands at the origin, chests stand around
// it under a save handler of their own, and frames run at 60 per second.
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Prefab.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGroup.h"
#include "game/buildings/Chest.h"
#include "game/buildings/ChestUiControl.h"
#include "game/buildings/CoinBoxUIControl.h"
#include "game/junk/JunkTestWorld.h"
#include "game/persistence/SaveHolder.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace shelter::game {
namespace {

using testing::JunkWorld;
using testing::TempFolder;

constexpr float kFrame = 1.f / 60.f;
// Arrival times are measured from the end of this clip, because coins start to leave only when it
// is over.
constexpr float kClipLength = 0.5f;

// One inventory change as the tests record it. The amount is the change itself, not the new total:
// five coins of 10 give five entries of 10. The time is scene time in seconds.
struct Arrival {
  int type;
  int amount;
  double time;
};

// The name doubles as the chest's guid, so it must be unique within a test and stay the same
// across a restart for the saved state to be found again.
struct ChestSetup {
  const char* name;
  glm::vec3 position;
  int rewardType;
  int rewardCount;
  int coinsCount;
};

class ChestTest : public ::testing::Test {
 protected:
  ChestTest() {
    world.dt = kFrame;
    clip = std::make_shared<AnimationClip>("Open", kClipLength, WrapMode::Once);
  }

  // Builds the scene and may be called again after a teardown to play a restart on the same
  // folder. The pointers of the former scene are dropped first. The listener is added only after
  // the world has started, so loading a saved stock is not recorded as an arrival.
  void Start(std::vector<ChestSetup> setups) {
    chests.clear();
    world.Start([&](JunkWorld& w) {
      GameObject& saves = w.scene->CreateObject("Chests");
      saves.AddComponent<SceneSaveHandler>().guid = "chests";
      for (const ChestSetup& s : setups) chests.push_back(&AddChest(saves, s));
    });
    arrivals.clear();
    // The teardown save may still pay (a chest caught collecting): the scene is going then.
    world.profile().Inventory().OnAmountChange.Add(CallbackKey::Tag(this), [this](int type, int amount) {
      if (world.scene) arrivals.push_back({type, amount, world.scene->time().timeAsDouble()});
    });
    // Test bodies begin after one full frame, so start times taken there do not include the first
    // frame of the scene.
    world.Frame();
  }

  Chest& AddChest(GameObject& parent, const ChestSetup& s) {
    GameObject& object = world.scene->CreateObject(s.name, &parent);
    object.transform().SetPosition(s.position);
    GameObject& pivot = world.scene->CreateObject("Pivot", &object);
    GameObject& spawn = world.scene->CreateObject("Spawn", &object);
    spawn.transform().SetLocalPosition({0.f, 1.f, 0.f});
    GameObject& camera = world.scene->CreateObject("Camera", &object);
    // The camera object starts switched off, so finding it active means the chest turned it on.
    camera.SetActive(false);
    auto& chest = object.AddComponent<Chest>();
    chest.guid = s.name;
    chest.rewardType = s.rewardType;
    chest.rewardCount = s.rewardCount;
    chest.coinsCount = s.coinsCount;
    chest.coinsSpawnPoint = &spawn.transform();
    chest.coinsSpawnRadius = 0.3f;
    chest.coinsScale = 0.5f;
    chest.characterPivotOffset = {0.f, 1.f, 0.f};
    chest.positiveCoinVerticalMovementCurve = AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);
    chest.negativeCoinVerticalMovementCurve = AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);
    // The chest keeps only addresses of the templates. They are fixture members declared before
    // the world, so they are destroyed after it and outlive each chest that points to them.
    chest.coinPrefab = &coinTemplate;
    chest.deliveryEffectPrefab = &burstTemplate;
    chest.chestOpenClip = clip;
    auto& player = pivot.AddComponent<AnimationPlayer>();
    // The lid must not open by itself: the clip has to run from the moment collecting starts,
    // since the timing checks count from there.
    player.playAutomatically = false;
    chest.chestAnimationPlayer = &player;
    chest.chestPivot = &pivot.transform();
    chest.uiControllPrefab = &controlTemplate;
    chest.customCamera = &camera.AddComponent<VirtualCamera>();
    chest.cameraActiveRadius = 2.f;
    return chest;
  }

  // Frames until the chest is collected; false when it takes longer than `seconds`.
  bool RunUntilCollected(const Chest& chest, float seconds = 10.f) {
    // Ten seconds are about 600 frames. The state is tested before each frame, so a chest already
    // collected costs no time, and once more after the loop to catch one that finished in the very
    // last frame.
    for (float t = 0.f; t < seconds; t += kFrame) {
      if (chest.IsCollected()) return true;
      world.Frame();
    }
    return chest.IsCollected();
  }

  int Stock(int type) const { return world.profile().Inventory().GetItemCount(type); }
  Rigidbody& heroBody() const { return *world.hero->GetComponent<Rigidbody>(); }

  // Counts how often a coin is built from the template; a coin taken from the pool leaves it
  // unchanged.
  int coinsBuilt = 0;
  CodePrefab coinTemplate{"Coin", [this](GameObject&) { ++coinsBuilt; }};
  CodePrefab burstTemplate{"Burst", [](GameObject& root) { root.AddComponent<ParticleEffect>().playOnAwake = false; }};
  CodePrefab controlTemplate{"ChestControl", [](GameObject& root) {
                               root.AddComponent<RectTransform>();
                               root.AddComponent<UIGroup>();
                               auto& c = root.AddComponent<ChestUiControl>();
                               // Count and type both appear in the text, so a swapped or missing
                               // argument shows up in the label.
                               c.rewardLabelFormat = "{0}/{1}";
                               GameObject& label = root.scene().CreateObject("Reward", &root);
                               label.AddComponent<RectTransform>();
                               c.rewardLabel = &label.AddComponent<Label>();
                               GameObject& button = root.scene().CreateObject("Collect", &root);
                               button.AddComponent<RectTransform>();
                               button.AddComponent<Image>();
                               c.collectButton = &button.AddComponent<Button>();
                             }};
  std::shared_ptr<AnimationClip> clip;
  TempFolder folder{"chest"};
  // Declared after the folder because its constructor takes the folder's path; it is also
  // destroyed before the folder goes.
  JunkWorld world{folder.path()};
  std::vector<Chest*> chests;
  std::vector<Arrival> arrivals;
};

TEST_F(ChestTest, EachArrivingCoinPaysTheIntegerShareAndASecondChestReusesThePooledCoins) {
  // The shares are 50 / 5 = 10 and 100 / 3 = 33. The second chest needs three coins, fewer than
  // the five the first one leaves behind.
  Start({{"Fifty", {1.5f, 0.f, 0.f}, 0, 50, 5}, {"Hundred", {-1.5f, 0.f, 0.f}, 1, 100, 3}});

  chests[0]->StartCollectAnimation();
  ASSERT_TRUE(RunUntilCollected(*chests[0]));
  EXPECT_EQ(Stock(0), 50);
  ASSERT_EQ(arrivals.size(), 5u);
  for (const Arrival& a : arrivals) EXPECT_EQ(a.amount, 10);
  EXPECT_EQ(coinsBuilt, 5);

  arrivals.clear();
  chests[1]->StartCollectAnimation();
  // Runs to about 0.3 s after the clip. The three coins leave at 0, 0.1 and 0.2 s and fly for 0.5
  // s, so all are out and none has landed yet.
  world.Frames(static_cast<int>((kClipLength + 0.3f) / kFrame));
  // All three out at once, each a different pooled copy, none built anew.
  std::set<GameObject*> out(chests[1]->CoinsInstances().begin(), chests[1]->CoinsInstances().end());
  // Empty slots are not coins. The set also merges equal pointers, so one pooled copy handed out
  // twice would make the count too small.
  out.erase(nullptr);
  EXPECT_EQ(out.size(), 3u - static_cast<std::size_t>(chests[1]->CollectedCoins()));
  ASSERT_TRUE(RunUntilCollected(*chests[1]));
  EXPECT_EQ(coinsBuilt, 5);
  EXPECT_EQ(Stock(1), 99);  // 33 per coin; the remainder is never paid
  ASSERT_EQ(arrivals.size(), 3u);
  for (const Arrival& a : arrivals) EXPECT_EQ(a.amount, 33);
}

TEST_F(ChestTest, CoinsLeaveEveryTenthOfASecondAfterTheClipAndTheLastOfTenArrivesOnePointFourSecondsLater) {
  Start({{"Ten", {1.5f, 0.f, 0.f}, 0, 10, 10}});
  // Taken right before the start call, with no frame in between, so adding the clip length gives
  // the moment the first coin leaves.
  const double start = world.scene->time().timeAsDouble();
  chests[0]->StartCollectAnimation();
  ASSERT_TRUE(RunUntilCollected(*chests[0]));
  ASSERT_EQ(arrivals.size(), 10u);
  const double clipEnd = start + kClipLength;
  for (std::size_t i = 0; i < arrivals.size(); ++i)
    EXPECT_NEAR(arrivals[i].time - clipEnd, 0.1 * static_cast<double>(i) + 0.5, 1.5 * kFrame) << i;
  // The tenth coin leaves at 0.9 s and flies 0.5 s. The tolerance is one and a half frames, 25 ms,
  // because launches and landings can fall only on frames.
  EXPECT_NEAR(arrivals.back().time - clipEnd, 1.4, 1.5 * kFrame);
}

TEST_F(ChestTest, TheHeroIsFrozenFromTheFirstCoinToTheReleaseAndTheChestShrinksAway) {
  Start({{"Chest", {1.5f, 0.f, 0.f}, 0, 20, 4}});
  Chest& chest = *chests[0];
  EXPECT_TRUE(chest.IsAvailable());
  chest.StartCollectAnimation();
  // These checks run before any frame: the start call itself takes the chest off offer, freezes
  // the hero and lays out the coins, though they fly only after the clip.
  EXPECT_FALSE(chest.IsAvailable());
  EXPECT_TRUE(chest.IsCollecting());
  EXPECT_FALSE(world.hero->enabled());
  EXPECT_TRUE(heroBody().isKinematic);
  EXPECT_EQ(chest.CoinsInstances()[0]->transform().localScale(), glm::vec3(0.5f));
  const glm::vec3 spawn = chest.coinsSpawnPoint->position();
  for (GameObject* coin : chest.CoinsInstances()) {
    EXPECT_TRUE(coin->activeSelf());
    // Coins are scattered within coinsSpawnRadius of the spawn point; the small extra allows for
    // float rounding.
    EXPECT_LE(glm::distance(coin->transform().position(), spawn), 0.3f + 1e-5f);
  }

  // A second tap while it runs starts nothing and pays nothing more.
  chest.StartCollectAnimation();
  while (chest.CollectedCoins() < 4) world.Frame();
  // All four coins are paid, yet the hero stays frozen: the release waits until the chest has
  // shrunk.
  EXPECT_FALSE(world.hero->enabled());
  // About 15 frames into the shrinking. The scale must lie strictly between 1 and 0, which tells a
  // gradual shrink from a sudden jump.
  world.Frames(static_cast<int>(0.25f / kFrame));
  EXPECT_LT(chest.chestPivot->localScale().x, 1.f);
  EXPECT_GT(chest.chestPivot->localScale().x, 0.f);

  ASSERT_TRUE(RunUntilCollected(chest));
  EXPECT_TRUE(world.hero->enabled());
  EXPECT_FALSE(heroBody().isKinematic);
  EXPECT_FALSE(chest.gameObject().activeSelf());
  EXPECT_NEAR(chest.chestPivot->localScale().x, 0.f, 1e-5f);
  // Four shares of 5, in spite of the second tap.
  EXPECT_EQ(Stock(0), 20);
  EXPECT_FALSE(chest.IsAvailable());
}

TEST_F(ChestTest, AChestSwitchedOffWhileCollectingReleasesTheHeroAndPaysOnlyTheCoinsInTheAir) {
  Start({{"Chest", {1.5f, 0.f, 0.f}, 0, 30, 3}});
  Chest& chest = *chests[0];
  chest.StartCollectAnimation();
  // Stops 0.15 s after the clip: coins left at 0 and 0.1 s, and the third is due only at 0.2 s.
  world.Frames(static_cast<int>((kClipLength + 0.15f) / kFrame));
  ASSERT_FALSE(world.hero->enabled());
  chest.gameObject().SetActive(false);
  // No frame runs between switching off and this check, so the release has to happen in the
  // deactivation itself; otherwise the hero would stay stuck.
  EXPECT_TRUE(world.hero->enabled());
  EXPECT_FALSE(heroBody().isKinematic);
  const int launched = chest.LaunchedCoins();
  EXPECT_EQ(launched, 2);
  // One second is twice the flight time, so both launched coins land although their chest is
  // inactive. They pay 2 x 10, and the third share stays open.
  world.Frames(static_cast<int>(1.f / kFrame));
  EXPECT_EQ(chest.CollectedCoins(), launched);
  EXPECT_EQ(Stock(0), 10 * launched);
  EXPECT_FALSE(chest.IsCollected());

  // Its collection was started: a save commits it, paying the coin that never flew, so a
  // restart can neither offer it again nor have lost a share.
  world.Resolve<SaveHolder>().ForceSave();
  // The 20 already paid plus the missing share of 10.
  EXPECT_EQ(Stock(0), 30);
  const auto record = world.Resolve<SaveHolder>().LoadSaveData<Chest::ChestState>("chests", "Chest");
  ASSERT_TRUE(record.has_value());
  EXPECT_TRUE(record->Collected);
  world.Resolve<SaveHolder>().ForceSave();
  EXPECT_EQ(Stock(0), 30) << "paid once";
}

TEST_F(ChestTest, AChestWithoutCoinsPaysNothingAndGoesFromTheClipStraightToTheShrinking) {
  // A reward of 40 with no coin to carry it: there is no share to work out, as 40 / 0 has no
  // value.
  Start({{"Empty", {1.5f, 0.f, 0.f}, 0, 40, 0}});
  const double start = world.scene->time().timeAsDouble();
  chests[0]->StartCollectAnimation();
  ASSERT_TRUE(RunUntilCollected(*chests[0]));
  // Nothing but the clip and the shrinking takes time here; no launch or flight is added.
  EXPECT_NEAR(world.scene->time().timeAsDouble() - start, kClipLength + Chest::kShrinkDuration, 2 * kFrame);
  EXPECT_TRUE(arrivals.empty());
  EXPECT_TRUE(world.hero->enabled());
}

TEST_F(ChestTest, TheCameraIsOnExactlyWithinItsRadius) {
  // The radius is 2 and includes its edge: 2.0 switches the camera on, 2.01 does not. The chests
  // lie on different axes, so both x and z must count.
  Start({{"AtRadius", {2.f, 0.f, 0.f}, 0, 1, 1}, {"JustBeyond", {0.f, 0.f, 2.01f}, 0, 1, 1}});
  world.Frame();
  EXPECT_TRUE(chests[0]->customCamera->gameObject().activeSelf());
  EXPECT_FALSE(chests[1]->customCamera->gameObject().activeSelf());
  // The two swap roles, so one frame has to show a camera going off as well as one coming on.
  chests[0]->transform().SetPosition({2.01f, 0.f, 0.f});
  chests[1]->transform().SetPosition({0.f, 0.f, 1.5f});
  world.Frame();
  EXPECT_FALSE(chests[0]->customCamera->gameObject().activeSelf());
  EXPECT_TRUE(chests[1]->customCamera->gameObject().activeSelf());
}

TEST_F(ChestTest, TheControlShowsTheRewardAndItsCollectButtonStartsTheRoutine) {
  Start({{"Chest", {1.5f, 0.f, 0.f}, 3, 25, 5}});
  Chest& chest = *chests[0];
  auto* control = dynamic_cast<ChestUiControl*>(chest.GetUIWorldControl());
  ASSERT_NE(control, nullptr);
  // Asking again returns the same control rather than a second copy.
  EXPECT_EQ(chest.GetUIWorldControl(), control);
  EXPECT_EQ(control->rewardLabel->text, "25/3");
  EXPECT_EQ(control->RewardType(), 3);

  control->SetVisibility(0.4f, false);
  EXPECT_FLOAT_EQ(control->GetComponent<UIGroup>()->alpha, 0.4f);
  EXPECT_FALSE(control->GetComponent<UIGroup>()->blocksRaycasts);

  // Click goes to the button directly, so it works even though the group was just told to let
  // raycasts through.
  control->collectButton->Click();
  EXPECT_TRUE(chest.IsCollecting());
  // A weak reference can be tested after the control is destroyed, where the plain pointer would
  // dangle. The frame after the disposal gives the destruction time to happen.
  const WeakRef<ChestUiControl> live(control);
  chest.DisposeUIWorldControl();
  world.Frame();
  EXPECT_FALSE(live);
  EXPECT_EQ(chest.UiControl(), nullptr);
}

TEST_F(ChestTest, ACollectedChestIsGoneAfterARestartAndAnUncollectedOneIsOfferedAgain) {
  // Both runs use the same setups, so each chest meets its own saved state under the same guid.
  const std::vector<ChestSetup> setups = {{"Taken", {1.5f, 0.f, 0.f}, 0, 10, 2}, {"Left", {-1.5f, 0.f, 0.f}, 0, 10, 2}};
  Start(setups);
  chests[0]->StartCollectAnimation();
  ASSERT_TRUE(RunUntilCollected(*chests[0]));
  world.QuitAndTearDown();

  Start(setups);
  EXPECT_TRUE(chests[0]->IsCollected());
  EXPECT_FALSE(chests[0]->gameObject().activeSelf());
  EXPECT_FALSE(chests[1]->IsCollected());
  EXPECT_TRUE(chests[1]->gameObject().activeSelf());
  EXPECT_TRUE(chests[1]->IsAvailable());
  // The stock of 10 comes from the save; a second payment on loading would make it 20.
  EXPECT_EQ(Stock(0), 10);
}

TEST(CoinBoxUIControlTest, ItsButtonRaisesGrabedCoinsAndVisibilityFadesItsGroup) {
  Application app;
  Scene scene(app);
  GameObject& root = scene.CreateObject("CoinBox");
  root.AddComponent<RectTransform>();
  auto& group = root.AddComponent<UIGroup>();
  GameObject& buttonObject = scene.CreateObject("Button", &root);
  buttonObject.AddComponent<RectTransform>();
  buttonObject.AddComponent<Image>();
  auto& button = buttonObject.AddComponent<Button>();
  // Filled before it wakes, as the loader does.
  root.SetActive(false);
  auto& box = root.AddComponent<CoinBoxUIControl>();
  box.button = &button;
  root.SetActive(true);
  int grabs = 0;
  box.GrabedCoins.Add(CallbackKey::Tag(&grabs), [&] { ++grabs; });
  box.button->Click();
  EXPECT_EQ(grabs, 1);
  box.SetVisibility(0.25f, false);
  EXPECT_FLOAT_EQ(group.alpha, 0.25f);
  EXPECT_FALSE(group.blocksRaycasts);
  // Compares addresses: the control must report the transform of its own root, not a copy or a
  // child's.
  EXPECT_EQ(&box.CurrentTransform(), &root.transform());
}

}  // namespace
}  // namespace shelter::game
