/*
 * Exercises the animation player on a small hierarchy by starting clips, running whole frames and
 * reading back weights, times and the arm's position. Clips whose two ends are equal make the
 * arm's x show the blend weights alone, while moving clips show the time as well. Run lengths are
 * multiples of the 0.0625 s frame, so no run is rounded to a different length. The float binder is
 * static and shared between players, so a test that replaces it has to clear it again.
 */
#include "AnimationFixture.h"

#include "engine/core/Transform.h"

#include <glm/gtc/quaternion.hpp>

#include <map>
#include <string>

namespace shelter::test {
namespace {

// A quaternion and its negative are the same rotation, hence the absolute dot product. Rounding
// can push that just above 1, where acos would give NaN, so it is capped. Identity against 90
// degrees about y has a dot of about 0.7071, whose acos is 45, doubled to 90.
float AngleBetween(const glm::quat& a, const glm::quat& b) {
  return glm::degrees(2.f * std::acos(std::min(1.f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b))))));
}

class AnimationPlayerTest : public AnimationFixture {};

TEST_F(AnimationPlayerTest, ACrossFadeReachesFullWeightInItsFadeTime) {
  auto idle = ArmClip("idle", 0.f, 0.f);
  auto run = ArmClip("run", 1.f, 1.f);
  player.Play(idle);
  AnimationState* state = player.CrossFade(run, 0.25f);
  ASSERT_NE(state, nullptr);
  AnimationState* idleState = player.GetState("idle");
  // Three frames of a 0.25 s fade: 0.1875 / 0.25 = 0.75.
  Run(0.1875f);
  EXPECT_FLOAT_EQ(state->weight, 0.75f);
  EXPECT_FLOAT_EQ(idleState->weight, 0.25f) << "the layer's other clip fades out at the same rate";
  Run(0.0625f);
  EXPECT_FLOAT_EQ(state->weight, 1.f);
  EXPECT_FALSE(state->fading());
  EXPECT_FALSE(idleState->enabled) << "a clip faded out stops";
  EXPECT_TRUE(player.IsPlaying("run"));
  EXPECT_FALSE(player.IsPlaying("idle"));
}

TEST_F(AnimationPlayerTest, AFadeRunsAtAFixedRateFromWhereTheWeightIs) {
  auto a = ArmClip("a", 0.f, 0.f);
  auto b = ArmClip("b", 0.f, 0.f);
  player.CrossFade(a, 1.f);
  Run(0.5f);
  AnimationState* stateA = player.GetState("a");
  EXPECT_FLOAT_EQ(stateA->weight, 0.5f);
  // The new fade takes a down from the 0.5 it has reached, at one per second, so a is gone after
  // 0.5 s while b has only come up to 0.5.
  player.CrossFade(b, 1.f);
  Run(0.5f);
  EXPECT_FALSE(stateA->enabled) << "half a weight takes half the fade time to go";
  EXPECT_FLOAT_EQ(player.GetState("b")->weight, 0.5f);
}

TEST_F(AnimationPlayerTest, NormalizedTimePassesOneOnALoopingClip) {
  AnimationState* s = player.CrossFade(ArmClip("loop", 0.f, 2.f, 1.f, WrapMode::Loop), 0.25f);
  Run(1.5f);
  EXPECT_FLOAT_EQ(s->normalizedTime(), 1.5f);
  EXPECT_TRUE(s->enabled);
  // Time 1.5 wraps to 0.5 in the pose, halfway from 0 to 2.
  EXPECT_NEAR(ArmX(), 1.f, 1e-5f) << "the pose wraps while the time grows";
  Run(1.f);
  EXPECT_FLOAT_EQ(s->normalizedTime(), 2.5f);
}

TEST_F(AnimationPlayerTest, AClipPlayedOnceStopsAtItsEndLeavingItsLastPose) {
  AnimationState* s = player.Play(ArmClip("once", 0.f, 2.f, 1.f, WrapMode::Once));
  Run(0.5f);
  EXPECT_TRUE(player.IsPlaying("once"));
  // This runs past the end at 1 s. The state's time goes back to 0, but the arm keeps the end pose
  // instead of returning to the first key.
  Run(1.f);
  EXPECT_FALSE(player.IsPlaying("once"));
  EXPECT_FALSE(player.isPlaying());
  EXPECT_FLOAT_EQ(ArmX(), 2.f);
  EXPECT_FLOAT_EQ(s->time, 0.f);
}

TEST_F(AnimationPlayerTest, AClampedClipHoldsItsLastPoseAndKeepsPlaying) {
  AnimationState* s = player.Play(ArmClip("hold", 0.f, 2.f, 1.f, WrapMode::ClampForever));
  Run(2.f);
  EXPECT_TRUE(s->enabled);
  EXPECT_FLOAT_EQ(ArmX(), 2.f);
  // Only the pose is held at the end; the time runs on, so 2 s into a 1 s clip reads as 2.
  EXPECT_FLOAT_EQ(s->normalizedTime(), 2.f);
}

TEST_F(AnimationPlayerTest, StartingAPlayingClipDoesNotRestartIt) {
  auto run = ArmClip("run", 0.f, 1.f, 2.f);
  struct Case {
    const char* name;
    std::function<AnimationState*(AnimationPlayer&)> start;
  };
  // The order matters: the case by name finds the clip only because the first case has already
  // handed it to the player, which keeps it after Stop.
  const Case cases[] = {
      {"cross-fade", [&](AnimationPlayer& p) { return p.CrossFade(run, 0.25f); }},
      {"cross-fade by name", [](AnimationPlayer& p) { return p.CrossFade("run", 0.25f); }},
      {"play", [&](AnimationPlayer& p) { return p.Play(run); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Stop puts the time back to 0, so each case starts afresh and reads 0.5 after its first run.
    // The clip lasts 2 s, so the 0.75 s reached never wraps.
    player.Stop();
    AnimationState* first = c.start(player);
    Run(0.5f);
    const float before = first->time;
    EXPECT_FLOAT_EQ(before, 0.5f);
    AnimationState* again = c.start(player);
    EXPECT_EQ(again, first);
    EXPECT_FLOAT_EQ(again->time, before);
    Run(0.25f);
    EXPECT_FLOAT_EQ(again->time, 0.75f);
  }
}

TEST_F(AnimationPlayerTest, TheBlendedPoseIsAppliedToAChildByPath) {
  auto left = ArmClip("left", 2.f, 2.f);
  auto right = ArmClip("right", 4.f, 4.f);
  // The constructor takes w first, so this is the identity rotation.
  left->AddRotationKey("Body/Arm", 0.f, glm::quat(1.f, 0.f, 0.f, 0.f));
  right->AddRotationKey("Body/Arm", 0.f, EulerToQuat({0.f, 90.f, 0.f}));
  player.Play(left);
  Run(0.0625f);
  EXPECT_FLOAT_EQ(ArmX(), 2.f);
  player.CrossFade(right, 1.f);
  // At half the fade both clips weigh 0.5: x is 0.5 * 2 + 0.5 * 4 = 3, and the rotation is halfway
  // from 0 to 90 degrees.
  Run(0.5f);
  EXPECT_NEAR(ArmX(), 3.f, 1e-5f);
  EXPECT_NEAR(AngleBetween(arm.transform().localRotation(), EulerToQuat({0.f, 45.f, 0.f})), 0.f, 0.05f);
  Run(0.5f);
  EXPECT_NEAR(ArmX(), 4.f, 1e-5f);
  EXPECT_EQ(body.transform().localPosition(), glm::vec3(0.f)) << "objects without tracks are left alone";
}

TEST_F(AnimationPlayerTest, AFadeFromNothingBlendsWithThePoseTheObjectHad) {
  arm.transform().SetLocalPosition({-2.f, 0.f, 0.f});
  player.CrossFade(ArmClip("reach", 2.f, 2.f), 1.f);
  // With no other clip playing, the missing half of the weight comes from the pose the arm had:
  // 0.5 * -2 + 0.5 * 2 = 0.
  Run(0.5f);
  EXPECT_NEAR(ArmX(), 0.f, 1e-5f);
  Run(0.5f);
  EXPECT_NEAR(ArmX(), 2.f, 1e-5f);
}

TEST_F(AnimationPlayerTest, AHigherLayerOverridesByItsWeight) {
  player.Play(ArmClip("base", 2.f, 2.f), 0);
  player.Play(ArmClip("wave", 10.f, 10.f), 1);
  Run(0.0625f);
  EXPECT_FLOAT_EQ(ArmX(), 10.f);
  player.FadeLayer(1, 0.f, 1.f);
  // A quarter of the one second fade leaves the layer at 0.75, so x is 0.25 * 2 + 0.75 * 10 = 8.
  Run(0.25f);
  EXPECT_FLOAT_EQ(player.LayerWeight(1), 0.75f);
  EXPECT_NEAR(ArmX(), 8.f, 1e-4f);
  Run(0.75f);
  EXPECT_FLOAT_EQ(player.LayerWeight(1), 0.f);
  EXPECT_NEAR(ArmX(), 2.f, 1e-5f);
  EXPECT_TRUE(player.IsPlaying("wave")) << "fading a layer does not stop its clips";
}

TEST_F(AnimationPlayerTest, PlayingOnALayerStopsOnlyThatLayersClips) {
  player.Play(ArmClip("base", 0.f, 0.f), 0);
  player.Play(ArmClip("top", 1.f, 1.f), 1);
  AnimationState* other = player.Play(ArmClip("top2", 2.f, 2.f), 1);
  EXPECT_TRUE(player.IsPlaying("base"));
  EXPECT_FALSE(player.IsPlaying("top"));
  EXPECT_EQ(player.LayerState(1), other);
  EXPECT_EQ(player.GetState("base")->layer, 0);
}

TEST_F(AnimationPlayerTest, SpeedAndSettingTheTime) {
  player.speed = 0.5f;
  AnimationState* s = player.Play(ArmClip("walk", 0.f, 4.f, 4.f));
  s->speed = 4.f;
  // The player's speed multiplies the state's, 0.5 * 4 = 2, so 0.5 s of frames moves the clip on
  // by 1 s.
  EXPECT_FLOAT_EQ(s->effectiveSpeed(), 2.f);
  Run(0.5f);
  EXPECT_FLOAT_EQ(s->time, 1.f);
  s->time = 3.f;
  // Sample applies the pose for the time just set without running a frame; at 3 s of 4 the arm is
  // at x = 3.
  player.Sample();
  EXPECT_FLOAT_EQ(ArmX(), 3.f);
  s->SetNormalizedTime(0.25f);
  EXPECT_FLOAT_EQ(s->time, 1.f);
}

TEST_F(AnimationPlayerTest, StopEndsEveryClip) {
  player.Play(ArmClip("a", 0.f, 1.f), 0);
  player.CrossFade(ArmClip("b", 0.f, 1.f), 0.5f, 2);
  Run(0.25f);
  // The clip on layer 2 is only halfway through its fade, and Stop ends it at once, on that layer
  // as on layer 0.
  player.Stop();
  EXPECT_FALSE(player.isPlaying());
  for (std::size_t i = 0; i < player.stateCount(); ++i) {
    EXPECT_FLOAT_EQ(player.state(i).weight, 0.f);
    EXPECT_FLOAT_EQ(player.state(i).time, 0.f);
  }
  EXPECT_EQ(player.LayerState(0), nullptr);
}

TEST_F(AnimationPlayerTest, AMissingTrackPathIsLoggedAndTheRestStillPlays) {
  LogCapture log;
  auto clip = ArmClip("partly", 5.f, 5.f);
  clip->AddPositionKey("Body/Leg", 0.f, {1.f, 1.f, 1.f});
  player.Play(clip);
  // Four frames run, so a warning repeated on each frame would be counted four times.
  Run(0.25f);
  EXPECT_FLOAT_EQ(ArmX(), 5.f);
  EXPECT_EQ(log.Count("AnimationPlayer on 'Root': clip 'partly' animates 'Body/Leg', which does not exist"), 1)
      << "paths are resolved once";
}

TEST_F(AnimationPlayerTest, BadRequestsAreLoggedNotFatal) {
  LogCapture log;
  EXPECT_EQ(player.Play("nothing"), nullptr);
  EXPECT_EQ(player.CrossFade(std::shared_ptr<const AnimationClip>{}, 0.25f), nullptr);
  AnimationState* still = player.Play(std::make_shared<AnimationClip>("still", 0.f, WrapMode::Loop));
  Run(0.25f);
  ASSERT_NE(still, nullptr);
  // A clip of no length must not be divided by its length, as 0 / 0 would give NaN; its normalized
  // time stays 0.
  EXPECT_FLOAT_EQ(still->normalizedTime(), 0.f);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "AnimationPlayer on 'Root': no clip named 'nothing'"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "AnimationPlayer on 'Root': asked to play an empty clip"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "AnimationPlayer on 'Root': clip 'still' has no length; it plays as a still pose"));
}

TEST_F(AnimationPlayerTest, ADestroyedAnimatedChildIsSkipped) {
  player.Play(ArmClip("swing", 0.f, 1.f));
  // Two frames run first so that the track's path is already resolved when the object goes away.
  Run(0.125f);
  scene.DestroyImmediate(body);
  Run(0.25f);
  EXPECT_TRUE(player.IsPlaying("swing"));
}

TEST_F(AnimationPlayerTest, ADisabledPlayerDoesNotAdvance) {
  AnimationState* s = player.Play(ArmClip("a", 0.f, 1.f));
  Run(0.25f);
  player.SetEnabled(false);
  Run(0.25f);
  EXPECT_FLOAT_EQ(s->time, 0.25f);
  // Disabling takes the player out of the system's count, and enabling it again goes on from 0.25
  // s instead of starting over.
  EXPECT_EQ(scene.System<AnimationSystem>().playerCount(), 0u);
  player.SetEnabled(true);
  Run(0.25f);
  EXPECT_FLOAT_EQ(s->time, 0.5f);
}

TEST_F(AnimationPlayerTest, TheDefaultClipPlaysWhenThePlayerStarts) {
  GameObject& door = scene.CreateObject("Door");
  scene.CreateObject("Body", &door);
  auto& doorPlayer = door.AddComponent<AnimationPlayer>();
  auto open = std::make_shared<AnimationClip>("open", 1.f, WrapMode::Once);
  open->AddScaleKey("Body", 0.f, glm::vec3(1.f));
  open->AddScaleKey("Body", 1.f, glm::vec3(2.f));
  // Play is never called on this player; setting the clip before the first frame is enough. The
  // track path starts at the door, so it reaches the door's own Body and not the one under Root.
  doorPlayer.clip = open;
  Run(0.5f);
  EXPECT_TRUE(doorPlayer.IsPlaying("open"));
  EXPECT_GT(door.Find("Body")->transform().localScale().x, 1.f);
}

TEST_F(AnimationPlayerTest, MaterialFloatsGoThroughTheBinder) {
  std::map<std::string, float> written;
  // An empty setter tells the player that the property was not found, which leads to the warning
  // checked below. The returned setter outlives this call, so it holds its own copy of the key.
  AnimationPlayer::SetFloatBinder([&](GameObject& target, std::string_view property) -> AnimationPlayer::FloatSetter {
    if (property != "_Dirt") return {};
    const std::string key = target.name() + "." + std::string(property);
    return [&written, key](float v) { written[key] = v; };
  });
  LogCapture log;
  auto clip = std::make_shared<AnimationClip>("dirt", 1.f, WrapMode::Once);
  clip->AddFloatKey("Body", "_Dirt", 0.f, 0.f);
  clip->AddFloatKey("Body", "_Dirt", 1.f, 1.f);
  clip->AddFloatKey("Body", "_Missing", 0.f, 1.f);
  player.Play(clip);
  Run(0.5f);
  // The installed binder refers to this test's locals and would outlive them, so it is cleared
  // here, which also lets later tests use the default binding.
  AnimationPlayer::SetFloatBinder({});
  EXPECT_FLOAT_EQ(written["Body._Dirt"], 0.5f);
  EXPECT_EQ(written.count("Body._Missing"), 0u);
  EXPECT_EQ(log.Count("AnimationPlayer on 'Root': clip 'dirt' animates '_Missing' of 'Body', which cannot be found"), 1);
}

}  // namespace
}  // namespace shelter::test

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace shelter::test {
namespace {

TEST_F(AnimationPlayerTest, FloatTracksDriveTheMeshRendererMaterialByDefault) {
  auto shared = std::make_shared<Material>("Grass");
  auto& renderer = body.AddComponent<MeshRenderer>(nullptr, shared);
  auto clip = std::make_shared<AnimationClip>("dirty", 1.f, WrapMode::Once);
  clip->AddFloatKey("Body", Material::kDirtAmount, 0.f, 0.f);
  clip->AddFloatKey("Body", Material::kDirtAmount, 1.f, 1.f);
  player.Play(clip);
  Run(0.25f);
  // After a quarter of the clip the value is 0.25 on the renderer's own material, so other users
  // of the shared one do not change with it.
  EXPECT_FLOAT_EQ(renderer.material()->GetFloat(Material::kDirtAmount), 0.25f);
  EXPECT_FLOAT_EQ(shared->GetFloat(Material::kDirtAmount), 0.f) << "the shared material is left alone";
}

}  // namespace
}  // namespace shelter::test
