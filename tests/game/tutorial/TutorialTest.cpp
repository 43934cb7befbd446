// The tutorial bubble and the whole scripted sequence in a small main scene built in code
// (see JunkTestWorld.h): the hero stands still unless moved by the test, the arrival is a
// trigger contact handed to the controller, the first level holds one piece of trash.
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/junk/JunkTestWorld.h"
#include "game/levels/GameLevel.h"
#include "game/levels/GameLevelFinishEffect.h"
#include "game/tutorial/TutorialBubble.h"
#include "game/tutorial/TutorialController.h"

#include <gtest/gtest.h>

#include <cmath>

namespace shelter::game {
namespace {

using testing::JunkWorld;
using testing::TempFolder;

// Lengths in seconds of the bubble's two clips. The sequence test waits for them plus 0.05 s, one
// frame at its step, so a step that ends with the animation has already ended when it is checked.
constexpr float kShow = 0.3f;
constexpr float kHide = 0.2f;

// Builds the bubble on an inactive object, so that it does not become active before its player,
// clips and label are wired. It is returned still inactive; whoever needs it visible activates it.
TutorialBubble& AddBubble(Scene& scene, GameObject* parent) {
  RectTransform& rect = UIFactory::CreateElement(scene, "Bubble", parent);
  GameObject& object = rect.gameObject();
  object.SetActive(false);
  auto& player = object.AddComponent<AnimationPlayer>();
  player.playAutomatically = false;
  auto& bubble = object.AddComponent<TutorialBubble>();
  bubble.animationPlayer = &player;
  bubble.showClip = std::make_shared<const AnimationClip>("Show", kShow, WrapMode::Once);
  bubble.hideClip = std::make_shared<const AnimationClip>("Hide", kHide, WrapMode::Once);
  bubble.messageLabel = &UIFactory::CreateElement(scene, "Message", &object).gameObject().AddComponent<Label>();
  return bubble;
}

class TutorialBubbleTest : public ::testing::Test {
 protected:
  // Frames of 0.05 s make the waits below easy to count: 6 frames are 0.3 s, 21 are 1.05 s.
  TutorialBubbleTest() : world(folder.path()) { world.dt = 0.05f; }
  void SetUp() override {
    world.Start([&](JunkWorld& w) { bubble = &AddBubble(*w.scene, &UIFactory::CreateCanvas(*w.scene, "HUD").gameObject()); });
    bubble->gameObject().SetActive(true);
    // Counts only the clicks the bubble passes on, not those it uses up to finish its typing.
    bubble->OnClick.Add(CallbackKey::Tag(this), [this] { ++clicks; });
  }

  TempFolder folder{"bubble"};
  JunkWorld world;
  TutorialBubble* bubble = nullptr;
  int clicks = 0;
};

TEST_F(TutorialBubbleTest, AClickWhileTypingShowsTheWholeTextAndTheNextContinues) {
  // Five visible characters; the colour tags are markup and do not count towards characterCount.
  const std::string text = "<color=#ff8800>你好</color>！世界";
  bubble->ShowTextAnimated(text, 1.f);
  world.Frames(6);  // 0.3 s: some characters, every tag whole
  const std::string& shown = bubble->messageLabel->text;
  EXPECT_TRUE(bubble->IsTyping());
  EXPECT_LT(bubble->messageLabel->characterCount(), 5);
  // Searching backwards from position 0 tests for a prefix: the opening tag must be there in full,
  // even though the text is only partly typed.
  EXPECT_EQ(shown.rfind("<color=#ff8800>", 0), 0u) << shown;

  bubble->InvokeClickEvent();
  EXPECT_EQ(bubble->messageLabel->text, text);
  EXPECT_FALSE(bubble->IsTyping());
  EXPECT_EQ(clicks, 0);
  bubble->InvokeClickEvent();
  EXPECT_EQ(clicks, 1);
}

TEST_F(TutorialBubbleTest, AClickAfterTypingEndedContinuesAtOnce) {
  bubble->ShowTextAnimated("升级你的工具以更快地清理一切！", 1.f);
  // One frame more than the 1 s typing time (21 * 0.05 = 1.05), so the typing has ended by itself
  // and the first click already continues.
  world.Frames(21);
  EXPECT_FALSE(bubble->IsTyping());
  EXPECT_EQ(bubble->messageLabel->text, "升级你的工具以更快地清理一切！");
  bubble->InvokeClickEvent();
  EXPECT_EQ(clicks, 1);
  bubble->ClearText();
  EXPECT_EQ(bubble->messageLabel->text, "");
  EXPECT_FLOAT_EQ(bubble->showDuration(), kShow);
  EXPECT_FLOAT_EQ(bubble->hideDuration(), kHide);
}

class TutorialSequenceTest : public ::testing::Test {
 protected:
  TutorialSequenceTest() : world(folder.path()) { world.dt = 0.05f; }

  // Sets up the scene and wires the controller to it. The hint and both cameras start inactive, so
  // finding one active later means the tutorial switched it on.
  void Build() {
    world.Start([&](JunkWorld& w) {
      Scene& scene = *w.scene;
      bubble = &AddBubble(scene, &UIFactory::CreateCanvas(scene, "HUD").gameObject());
      hint = &scene.CreateObject("ArrowsHint");
      hint->SetActive(false);
      marked = &scene.CreateObject("Marked").AddComponent<BoxCollider>();
      marked->isTrigger = true;
      // A second trigger that the controller is not told about, used to show that touching some
      // other place does not end the walk.
      other = &scene.CreateObject("Elsewhere").AddComponent<BoxCollider>();
      other->isTrigger = true;
      bridgeCamera = &scene.CreateObject("Bridge Camera");
      bridgeCamera->SetActive(false);
      shopCamera = &scene.CreateObject("Shop Camera");
      shopCamera->SetActive(false);
      trash = &w.AddJunk("Trash", glm::vec3(30.f, 0.f, 0.f), 1.f);
      GameObject& levelObject = scene.CreateObject("Level 1");
      level = &levelObject.AddComponent<GameLevel>();
      // The level holds a single piece of junk, so clearing that one finishes the level.
      level->junks = {trash};
      finish = &scene.CreateObject("Finish", &levelObject).AddComponent<GameLevelFinishEffect>();

      material = std::make_shared<Material>("GarbageBag");
      // The controller sits on the hero's own object; the test hands it trigger contacts directly
      // instead of walking the hero into them.
      tutorial = &w.hero->gameObject().AddComponent<TutorialController>();
      tutorial->messageBubble = bubble;
      tutorial->playerHero = w.hero;
      tutorial->arrowsHint = hint;
      tutorial->cleanMessageCollider = marked;
      tutorial->trashHighlightParameterName = "_EmissionColor";
      tutorial->trashMaterial = material;
      tutorial->trashHighlightColor = Color(1.f, 0.8f, 0.2f, 1.f);
      tutorial->firstLevel = level;
      tutorial->firstLevelFinishEffect = finish;
      tutorial->firstBridgeHighlightCamera = bridgeCamera;
      // With a radius of 2 around x = 2, z = 3, the point x = 4, z = 3 lies exactly on the edge.
      // The test uses that point and one just beyond it.
      tutorial->shopPivot = glm::vec3(2.f, 0.f, 3.f);
      tutorial->shopHighlightCamera = shopCamera;
      tutorial->shopTutorialActivateRadius = 2.f;
    });
  }

  // Rounds instead of truncating, because a float quotient such as 0.35 / 0.05 may land just under
  // 7 and would lose a frame.
  void RunFor(float seconds) { world.Frames(static_cast<int>(std::lround(seconds / world.dt))); }
  // Frozen takes both halves: the hero component off, so it does not steer, and the body
  // kinematic, so physics does not push it. HeroFree is not the plain opposite; a hero with only
  // one half changed fails both checks.
  bool HeroFrozen() const {
    return !world.hero->enabled() && world.hero->GetComponent<Rigidbody>()->isKinematic;
  }
  bool HeroFree() const { return world.hero->enabled() && !world.hero->GetComponent<Rigidbody>()->isKinematic; }
  const std::string& Text() const { return bubble->messageLabel->text; }
  // Finishes the typing with one click, then continues with a second.
  void ReadAndContinue() {
    // Meant for a bubble that is still typing. Once the typing is over the first click already
    // continues, and the second would be one too many.
    bubble->InvokeClickEvent();
    bubble->InvokeClickEvent();
  }

  TempFolder folder{"tutorial"};
  JunkWorld world;
  TutorialBubble* bubble = nullptr;
  TutorialController* tutorial = nullptr;
  GameObject* hint = nullptr;
  BoxCollider* marked = nullptr;
  BoxCollider* other = nullptr;
  GameObject* bridgeCamera = nullptr;
  GameObject* shopCamera = nullptr;
  Junk* trash = nullptr;
  GameLevel* level = nullptr;
  GameLevelFinishEffect* finish = nullptr;
  std::shared_ptr<Material> material;
};

// Follows the controller's step number from 1 to 18 and back to 0, which means not running. Each
// part depends on the state the one before it left, so the step is mostly checked with an
// assertion that stops the test at the first wrong turn.
TEST_F(TutorialSequenceTest, LeadsThroughTheWholeSequence) {
  Build();
  world.Frame();
  ASSERT_EQ(tutorial->Step(), 1) << "started at the end of the first frame";
  EXPECT_TRUE(bubble->gameObject().activeSelf());
  EXPECT_TRUE(HeroFrozen());

  // 0.35 s is 7 frames: 6 for the show clip and one more for the step to move on.
  RunFor(kShow + 0.05f);
  ASSERT_EQ(tutorial->Step(), 2);
  EXPECT_TRUE(bubble->IsTyping());
  bubble->InvokeClickEvent();
  EXPECT_EQ(Text(), "你好！现在这个动物收容所是你的了！让我们四处看看！");
  // The steps advance during a frame, not inside the click, so a frame has to pass before the step
  // is checked.
  world.Frame();
  EXPECT_EQ(tutorial->Step(), 2) << "the click that finished the typing does not continue";
  bubble->InvokeClickEvent();
  world.Frame();
  EXPECT_EQ(tutorial->Step(), 3);
  EXPECT_TRUE(hint->activeSelf());

  RunFor(kHide + 0.05f);
  ASSERT_EQ(tutorial->Step(), 4);
  EXPECT_FALSE(bubble->gameObject().activeSelf());
  EXPECT_TRUE(HeroFree());
  tutorial->OnTriggerEnter(*other);
  RunFor(0.5f);
  EXPECT_EQ(tutorial->Step(), 4) << "only the marked place ends the walk";
  tutorial->OnTriggerEnter(*marked);
  world.Frame();
  EXPECT_EQ(tutorial->Step(), 5);
  EXPECT_FALSE(hint->activeSelf());
  EXPECT_TRUE(HeroFrozen());

  RunFor(kShow + 0.05f);
  ASSERT_EQ(tutorial->Step(), 6);
  // 22 frames cover the one second of typing, so the text is complete without a click and the
  // single click below continues.
  RunFor(1.1f);
  EXPECT_EQ(Text(), "以前的主人没有好好照顾这个地方！让我们恢复这里的一切！") << "typed in one second";
  bubble->InvokeClickEvent();
  world.Frame();
  ASSERT_EQ(tutorial->Step(), 7);
  RunFor(kHide + 0.05f);
  ASSERT_EQ(tutorial->Step(), 8);
  EXPECT_TRUE(HeroFree());
  EXPECT_TRUE(material->IsKeywordEnabled("_EMISSION"));
  RunFor(1.f);
  EXPECT_NEAR(material->GetColor("_EmissionColor").r, 1.f, 0.02f) << "at the highlight after the first run";
  // Six seconds into the step in total, by which time the highlighting is over.
  RunFor(5.f);
  ASSERT_EQ(tutorial->Step(), 9);
  EXPECT_EQ(material->GetColor("_EmissionColor"), Color(0.f, 0.f, 0.f, 1.f)) << "ends on opaque black";
  // Only the colour is put back to black; the emission keyword stays enabled on the material.
  EXPECT_TRUE(material->IsKeywordEnabled("_EMISSION"));

  // The player clears the first level; the celebration runs its course.
  trash->Damage(5.f);
  world.Frame();
  ASSERT_EQ(tutorial->Step(), 10);
  EXPECT_FALSE(bridgeCamera->activeSelf());
  // The bridge camera waits for the finish effect: it is still off when step 10 begins and on once
  // the effect is complete.
  RunFor(1.6f);
  ASSERT_TRUE(finish->IsComplete());
  EXPECT_TRUE(bridgeCamera->activeSelf());
  RunFor(1.f);
  ASSERT_EQ(tutorial->Step(), 11);
  EXPECT_TRUE(HeroFrozen());
  RunFor(kShow + 0.05f);
  ASSERT_EQ(tutorial->Step(), 12);
  ReadAndContinue();
  EXPECT_EQ(Text(), "扩大动物收容所和救援动物开放新的区域！");
  world.Frame();
  ASSERT_EQ(tutorial->Step(), 13);
  EXPECT_FALSE(bridgeCamera->activeSelf());
  RunFor(kHide + 0.05f);
  ASSERT_EQ(tutorial->Step(), 14);
  EXPECT_TRUE(HeroFree());

  // Just outside the radius the wait goes on; exactly on it, it ends.
  world.hero->transform().SetPosition(glm::vec3(4.01f, 0.f, 3.f));
  // At x = 4.01 the hero is 2.01 from the pivot, outside the radius of 2. At x = 4 the distance is
  // exactly 2, so the edge counts as inside.
  RunFor(0.3f);
  EXPECT_EQ(tutorial->Step(), 14);
  world.hero->transform().SetPosition(glm::vec3(4.f, 0.f, 3.f));
  world.Frame();
  ASSERT_EQ(tutorial->Step(), 15);
  EXPECT_TRUE(HeroFrozen());
  EXPECT_TRUE(shopCamera->activeSelf());
  // 1.4 s is long enough to run right through step 16, which is why the next check finds 17.
  RunFor(1.f + kShow + 0.1f);
  ASSERT_EQ(tutorial->Step(), 17);
  ReadAndContinue();
  EXPECT_EQ(Text(), "升级你的工具以更快地清理一切！");
  world.Frame();
  EXPECT_EQ(tutorial->Step(), 18);
  RunFor(kHide + 0.05f);
  EXPECT_EQ(tutorial->Step(), 0);
  EXPECT_FALSE(tutorial->IsRunning());
  EXPECT_FALSE(bubble->gameObject().activeSelf());
  EXPECT_FALSE(shopCamera->activeSelf());
  EXPECT_TRUE(HeroFree());
  // The finished tutorial has hidden the bubble, so it is shown again by hand to give the click a
  // chance to be heard; the step must stay at 0.
  bubble->gameObject().SetActive(true);
  bubble->InvokeClickEvent();  // no longer listened to
  RunFor(0.5f);
  EXPECT_EQ(tutorial->Step(), 0);
}

}  // namespace
}  // namespace shelter::game
