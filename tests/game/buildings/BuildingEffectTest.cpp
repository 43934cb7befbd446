/*
 * Runs the effect played when a building is raised, and the preview model shown beside a buy
 * control, in a world stepped by hand. Start adds a place whose BuildingEffect targets its
 * building, Build triggers the effect, and RunTo moves the clock to the moments being checked.
 * Bursts come from a pool under ParticlesProvider, so they are looked up there by their active
 * state. An effect needs the clock to be past one second, so tests that want one run up to that
 * point first.
 */
#include "engine/particles/ParticleEffect.h"
#include "engine/tween/Tweens.h"
#include "game/buildings/BuildingActionPrevew.h"
#include "game/buildings/BuildingEffect.h"
#include "game/buildings/BuildingTestWorld.h"
#include "game/core/ParticlesProvider.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <vector>

namespace shelter::game {
namespace {

using testing::AddControlsContainer;
using testing::BuildingWorld;
using testing::PlaceParts;
using testing::TempFolder;

// A place far from the hero (nothing is offered) whose building has a build effect.
class BuildingEffectTest : public ::testing::Test {
 protected:
  BuildingEffectTest() { world.dt = 0.05f; }

  void Start(bool animate = true) {
    world.Start([&](testing::JunkWorld&) {
      world.container = &AddControlsContainer(*world.scene);
      parts = world.AddPlace("Kennel", {4.f, 0.f, 2.f}, 10);
      // A final scale other than 1 shows that the growth is relative to the building's own scale.
      parts.building->transform().SetLocalScale({2.f, 2.f, 2.f});
      auto& object = world.scene->CreateObject("Kennel effect", &parts.place->gameObject());
      effect = &object.AddComponent<BuildingEffect>();
      effect->target = parts.building;
      effect->effect = &burst;
      effect->effectOffset = {0.f, 1.5f, 0.f};
      effect->effectScale = {3.f, 3.f, 3.f};
      effect->Animate = animate;
    });
  }
  // Steps whole frames until the clock reaches the given time. The small margin keeps accumulated
  // float error from adding one frame too many.
  void RunTo(float seconds) {
    while (world.scene->time().time() < seconds - 1e-4f) world.Frame();
  }
  float Scale() const { return parts.building->transform().localScale().x; }
  ParticlesProvider& Provider() { return world.Resolve<ParticlesProvider>(); }
  // The bursts showing now (the pool keeps spare copies switched off).
  std::vector<ParticleEffect*> Bursts() {
    std::vector<ParticleEffect*> all;
    // Searches inactive copies too, then drops them, leaving the bursts that are playing.
    Provider().gameObject().GetComponentsInChildren(all, true);
    std::erase_if(all, [](const ParticleEffect* p) { return !p->gameObject().activeSelf(); });
    return all;
  }

  TempFolder folder{"building-effect"};
  BuildingWorld world{folder.path()};
  // Half a second without looping, so the copy runs out and can go back to the pool within the
  // test.
  CodePrefab burst{"Burst", [](GameObject& root) {
                     auto& p = root.AddComponent<ParticleEffect>();
                     p.duration = 0.5f;
                     p.looping = false;
                   }};
  PlaceParts parts;
  BuildingEffect* effect = nullptr;
};

TEST_F(BuildingEffectTest, GrowsInThreeBouncingStepsWhileShakingThenBursts) {
  Start();
  RunTo(1.5f);
  parts.building->Build();
  // Build collapses the building at once, before a frame has run.
  EXPECT_EQ(Scale(), 0.f);
  const float start = world.scene->time().time();
  RunTo(start + 0.3f);
  // The steps are 0.33 and 0.66 of the final scale and then the whole: 0.66, 1.32 and 2. The first
  // is reached by 0.3 seconds and still holds at 1.4.
  EXPECT_NEAR(Scale(), 0.66f, 1e-3f);  // a third of 2
  RunTo(start + 1.4f);
  EXPECT_NEAR(Scale(), 0.66f, 1e-3f);
  EXPECT_NE(parts.building->transform().localRotation(), glm::quat(1.f, 0.f, 0.f, 0.f));  // shaking
  RunTo(start + 1.8f);
  EXPECT_NEAR(Scale(), 1.32f, 1e-3f);
  EXPECT_TRUE(Bursts().empty());
  RunTo(start + 3.05f);
  const auto bursts = Bursts();
  ASSERT_EQ(bursts.size(), 1u);
  // Kept as a reference because Bursts leaves out a copy once it is switched off, and its return
  // to the pool is checked at the end.
  ParticleEffect& shown = *bursts[0];
  const glm::vec3 at = shown.transform().position();
  EXPECT_NEAR(at.x, 4.f, 1e-4f);
  // The offset of 1.5 is added in world units; the building's scale of 2 does not double it.
  EXPECT_NEAR(at.y, 1.5f, 1e-4f);
  EXPECT_NEAR(at.z, 2.f, 1e-4f);
  EXPECT_FLOAT_EQ(shown.transform().localScale().y, 3.f);
  RunTo(start + 3.35f);
  EXPECT_NEAR(Scale(), 2.f, 1e-4f);
  // The shake ends where it began.
  const glm::quat rotation = parts.building->transform().localRotation();
  EXPECT_NEAR(glm::angle(rotation), 0.f, 1e-3f);
  // The burst was already showing at 3.05 seconds, so its half second is over by 3.55.
  RunTo(start + 3.6f);
  EXPECT_FALSE(shown.gameObject().activeSelf());  // back in the pool after the emission
}

TEST_F(BuildingEffectTest, WithoutAnimateOnlyTheBurstPlaysAtOnce) {
  Start(false);
  RunTo(1.2f);
  parts.building->Build();
  // One frame is enough for the burst, and the building never leaves its full scale.
  world.Frame();
  EXPECT_FLOAT_EQ(Scale(), 2.f);
  EXPECT_EQ(Bursts().size(), 1u);
}

TEST_F(BuildingEffectTest, StaysSilentWhileTheClockIsAtMostOneSecond) {
  Start();
  RunTo(1.f);
  parts.building->Build();
  // Eighty frames of 0.05 seconds make four seconds, longer than the whole animated sequence, so a
  // late start would show up too.
  world.Frames(80);
  EXPECT_FLOAT_EQ(Scale(), 2.f);
  EXPECT_TRUE(Bursts().empty());
}

TEST_F(BuildingEffectTest, ADefaultStayBuildingRaisedAtStartPlaysNothing) {
  world.Start([&](testing::JunkWorld&) {
    world.container = &AddControlsContainer(*world.scene);
    parts = world.AddPlace("Gate", {4.f, 0.f, 0.f}, 0);
    // The place raises this building by itself as the world starts, while the clock is still near
    // zero.
    parts.place->DefaultStay = true;
    auto& e = world.scene->CreateObject("Gate effect").AddComponent<BuildingEffect>();
    e.target = parts.building;
    e.effect = &burst;
  });
  world.Frames(80);
  EXPECT_TRUE(parts.building->IsBuilt());
  EXPECT_FLOAT_EQ(Scale(), 1.f);
  EXPECT_TRUE(Bursts().empty());
}

TEST(BuildingActionPrevewTest, PopsInWithTheControlAndHidesWithIt) {
  TempFolder folder("preview");
  BuildingWorld world(folder.path());
  world.dt = 0.1f;
  BuildingActionPrevew* preview = nullptr;
  GameObject* model = nullptr;
  PlaceParts parts;
  world.Start([&](testing::JunkWorld&) {
    world.container = &AddControlsContainer(*world.scene);
    parts = world.AddPlace("Kennel", {1.f, 0.f, 0.f}, 10);
    model = &world.scene->CreateObject("Preview model", &parts.place->gameObject());
    model->transform().SetLocalScale({1.5f, 1.5f, 1.5f});
    preview = &parts.place->gameObject().AddComponent<BuildingActionPrevew>();
    preview->previewObject = model;
    // The activator drives the preview through this link, showing and hiding it along with the
    // control.
    parts.activator->actionPreview = preview;
  });
  world.Frame();
  // Hidden at first; shown as the control fades in, starting from nothing.
  EXPECT_TRUE(preview->IsShown());
  EXPECT_TRUE(model->activeSelf());
  EXPECT_LT(model->transform().localScale().x, 1.5f);
  // The scale to return to is remembered separately, so it must read 1.5 even while the model is
  // still growing.
  EXPECT_EQ(preview->InitialScale(), glm::vec3(1.5f));
  world.Frames(6);
  EXPECT_NEAR(model->transform().localScale().x, 1.5f, 1e-4f);

  // Exactly the price, so that the purchase goes through and takes the control away.
  world.Pay(10);
  parts.place->Purchase();
  world.Frame();
  EXPECT_FALSE(preview->IsShown());
  EXPECT_FALSE(model->activeSelf());
  EXPECT_EQ(preview->InitialScale(), glm::vec3(1.5f));
}

}  // namespace
}  // namespace shelter::game
