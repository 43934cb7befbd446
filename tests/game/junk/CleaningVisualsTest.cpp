/*
 * Checks how junk looks and reacts while it is damaged, worked on or walked into. VisualWorld
 * builds junk inside a JunkWorld; its tests either call Damage directly or place the junk beside
 * the hero, so that the work starts by itself after some frames. They then read scales, materials,
 * shakes, loose pieces and pooled effects from the components that react. WalkThroughTest needs no
 * JunkWorld: it moves a physics body into a plant in a bare scene.
 */
#include "engine/core/Prefab.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/ParticlesProvider.h"
#include "game/junk/ChunkablyJunk.h"
#include "game/junk/DestructionAnimation.h"
#include "game/junk/GarbageJunkAnimation.h"
#include "game/junk/GrassJunkAnimation.h"
#include "game/junk/JunkTestWorld.h"
#include "game/junk/ShakeReactionEffect.h"
#include "game/junk/SimpleHeroJunkInteraction.h"
#include "game/junk/SingleJunkZone.h"
#include "game/utilities/CharacterMarker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace shelter::game {
namespace {

using testing::JunkWorld;
using testing::TempFolder;
using testing::WorkClip;

// The tests expect this material value to equal the share of health lost, from 0 to 1.
constexpr const char* kDirt = "_Transparency";

// A grass junk: grass and leaves pivots of authored scales, a dirt patch sharing its
// material with a neighbour's patch, a shake on the whole model, and an axe interaction.
struct Grass {
  GameObject* root = nullptr;
  GrassJunkAnimation* visual = nullptr;
  ShakeReactionEffect* shake = nullptr;
  MeshRenderer* dirt = nullptr;
  Transform* grass = nullptr;
  Transform* leaves = nullptr;
};

class VisualWorld : public ::testing::Test {
 protected:
  // Must be called from the Start callback, where the scene is being built. The callback given to
  // AddJunk fills g by reference, and the returned pointers stay owned by the scene. A null effect
  // leaves the junk without a cleaning effect.
  Grass AddGrass(JunkWorld& w, const std::string& name, glm::vec3 position, const Prefab* effect = nullptr) {
    Grass g;
    w.AddJunk(name, position, 10.f, [&](GameObject& o, InteractiveJunk& ij) {
      g.root = &o;
      Scene& s = *w.scene;
      GameObject& model = s.CreateObject("Model", &o);
      g.grass = &s.CreateObject("Grass", &model).transform();
      // Uneven scales show whether the health share multiplies each authored axis or overwrites
      // it.
      g.grass->SetLocalScale({2.f, 1.f, 0.5f});
      g.leaves = &s.CreateObject("Leaves", &model).transform();
      g.leaves->SetLocalScale(glm::vec3(0.8f));
      g.dirt = &s.CreateObject("Dirt", &o).AddComponent<MeshRenderer>();
      g.dirt->SetSharedMaterial(sharedDirt);
      GameObject& reaction = s.CreateObject("Reaction", &o);
      g.shake = &reaction.AddComponent<ShakeReactionEffect>();
      g.shake->grassPivot = &model.transform();
      g.shake->reactionDuration = 0.5f;
      // Lets the shake test see the flag cleared during a shake and set again after it.
      model.isStatic = true;
      auto& axe = s.CreateObject("Axe", &o).AddComponent<SimpleHeroJunkInteraction>();
      axe.tool = HeroToolTypeId::Axe;
      axe.heroAnimation = WorkClip(1.f);
      axe.discreteDamageApplying = false;
      ij.heroInteractions.push_back(&axe);
      g.visual = &o.AddComponent<GrassJunkAnimation>();
      g.visual->DirtColorParameterName = kDirt;
      g.visual->dirtRenderer = g.dirt;
      g.visual->GrassPivot = g.grass;
      g.visual->LeavesPivot = g.leaves;
      g.visual->ReactionEffect = g.shake;
      g.visual->CleaningEffect = effect;
      g.visual->CleaningEffectPoint = &model.transform();
    });
    return g;
  }

  // Declared before world, which is built from its path and must be gone before the folder is.
  TempFolder folder{"visuals"};
  JunkWorld world{folder.path()};
  std::shared_ptr<Material> sharedDirt = std::make_shared<Material>("Dirt");
};

struct HealthCase {
  const char* name;
  float damage;  // of 10
  float scale;   // share of the authored scale
  float dirt;
};

class GrassHealthTest : public VisualWorld, public ::testing::WithParamInterface<HealthCase> {};

// B shares A's dirt material and is never damaged, so it shows that A's renderer took a copy of
// its own first. Writing to the shared material would have changed both patches.
TEST_P(GrassHealthTest, DirtAndScaleFollowTheHealthOnTheRenderersOwnMaterial) {
  const HealthCase& c = GetParam();
  Grass a, b;
  world.Start([&](JunkWorld& w) {
    a = AddGrass(w, "A", {10.f, 0.f, 0.f});
    b = AddGrass(w, "B", {-10.f, 0.f, 0.f});
  });
  world.Frame();
  a.root->GetComponent<Junk>()->Damage(c.damage);

  EXPECT_TRUE(a.dirt->hasOwnMaterial());
  EXPECT_FLOAT_EQ(a.dirt->sharedMaterial()->GetFloat(kDirt), c.dirt);
  EXPECT_FALSE(b.dirt->hasOwnMaterial());
  EXPECT_EQ(sharedDirt->GetFloat(kDirt), 0.f);
  const glm::vec3 grass = a.grass->localScale() / glm::vec3(2.f, 1.f, 0.5f);
  const glm::vec3 leaves = a.leaves->localScale() / glm::vec3(0.8f);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(grass[i], c.scale, 1e-5f) << i;
    EXPECT_NEAR(leaves[i], c.scale, 1e-5f) << i;
  }
}

// Scale stops at 0.15 while dirt has no such limit: 9 of 10 damage leaves a share of 0.1, shown as
// a scale of 0.15 and dirt of 0.9.
INSTANTIATE_TEST_SUITE_P(Cases, GrassHealthTest,
                         ::testing::Values(HealthCase{"Half", 5.f, 0.5f, 0.5f},
                                           HealthCase{"SixtyPercent", 4.f, 0.6f, 0.4f},
                                           HealthCase{"TenPercentFloorsAtFifteen", 9.f, 0.15f, 0.9f},
                                           HealthCase{"Cleared", 10.f, 0.15f, 1.f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VisualWorld, GarbageShrinksToNoLessThanFifteenPercent) {
  GarbageJunkAnimation* visual = nullptr;
  Transform* pivot = nullptr;
  world.Start([&](JunkWorld& w) {
    w.AddJunk("Heap", {10.f, 0.f, 0.f}, 10.f, [&](GameObject& o, InteractiveJunk&) {
      pivot = &w.scene->CreateObject("Model", &o).transform();
      pivot->SetLocalScale(glm::vec3(2.f));
      visual = &o.AddComponent<GarbageJunkAnimation>();
      visual->GarbagePivot = pivot;
    });
  });
  world.Frame();
  Junk& junk = *visual->GetComponent<Junk>();
  // Leaves 6 of 10, so the scale is 2 * 0.6 = 1.2.
  junk.Damage(4.f);
  EXPECT_NEAR(pivot->localScale().x, 1.2f, 1e-5f);
  // Leaves 0.5 of 10, a share of 0.05 that is raised to 0.15, and 2 * 0.15 = 0.3.
  junk.Damage(5.5f);
  EXPECT_NEAR(pivot->localScale().y, 0.3f, 1e-5f);
}

TEST_F(VisualWorld, CleaningEffectShowsExactlyWhileWorkedOnAndGoesBackToThePool) {
  CodePrefab effect("Dust", [](GameObject& root) { root.AddComponent<ParticleEffect>(); });
  Grass g;
  world.Start([&](JunkWorld& w) { g = AddGrass(w, "A", {1.f, 0.f, 0.f}, &effect); });
  world.Frames(3);  // the hero stands still within reach: the axe starts
  ParticleEffect* shown = g.visual->ActiveCleaningEffect();
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->gameObject().activeSelf());
  // The effect appears at CleaningEffectPoint, the model that is the grass's parent.
  EXPECT_EQ(shown->transform().position(), g.grass->parent()->position());

  world.Steer(true);  // steering again breaks the work off
  world.Frame();
  EXPECT_EQ(g.visual->ActiveCleaningEffect(), nullptr);
  EXPECT_FALSE(shown->gameObject().activeSelf());
  // Given back: the next take-out of the template hands out the same copy... after the
  // one that waited in the queue.
  auto& pool = world.Resolve<ParticlesProvider>();
  // The pool works first in, first out: the copy given back stands behind the one already waiting,
  // so it comes second.
  EXPECT_NE(pool.Pop(effect), shown);
  EXPECT_EQ(pool.Pop(effect), shown);
}

TEST_F(VisualWorld, WithoutACleaningEffectNothingIsShownOrPooled) {
  Grass g;
  world.Start([&](JunkWorld& w) { g = AddGrass(w, "A", {1.f, 0.f, 0.f}); });
  world.Frames(3);
  ASSERT_NE(g.root->GetComponent<InteractiveJunk>()->CurrentInteraction(), nullptr);
  EXPECT_EQ(g.visual->ActiveCleaningEffect(), nullptr);
  EXPECT_EQ(world.Resolve<ParticlesProvider>().PoolCount(), 0u);
}

TEST_F(VisualWorld, AHitDuringAShakeDoesNotRestartItTheNextHitAfterItDoes) {
  Grass g;
  world.Start([&](JunkWorld& w) { g = AddGrass(w, "A", {10.f, 0.f, 0.f}); });
  // Five frames of 0.1 s fill the 0.5 s shake, so three leave it midway and six are enough to end
  // it.
  world.dt = 0.1f;
  world.Frame();
  Junk& junk = *g.root->GetComponent<Junk>();
  Transform& model = *g.grass->parent();
  junk.Damage(1.f);
  EXPECT_TRUE(g.shake->IsPlaying());
  EXPECT_FALSE(model.gameObject().isStatic);  // cleared while it shakes
  world.Frames(3);
  const glm::quat midway = model.localRotation();
  EXPECT_NE(midway, glm::quat(1.f, 0.f, 0.f, 0.f));
  junk.Damage(1.f);  // not restarted: the pose stays where the shake had got to
  // A restart would have moved the model back to its first pose at once.
  EXPECT_EQ(model.localRotation(), midway);
  world.Frames(3);  // 0.6 s: done, rewound, paused
  EXPECT_FALSE(g.shake->IsPlaying());
  EXPECT_EQ(model.localRotation(), glm::quat(1.f, 0.f, 0.f, 0.f));
  EXPECT_TRUE(model.gameObject().isStatic);
  EXPECT_TRUE(g.grass->gameObject().isStatic);  // every shaking object gets the flag back

  junk.Damage(1.f);
  EXPECT_TRUE(g.shake->IsPlaying());
  world.Frame();
  EXPECT_NE(model.localRotation(), glm::quat(1.f, 0.f, 0.f, 0.f));
}

// The last hit has to end the interaction, put the tool away and mark the zone clean inside the
// Damage call, before listeners added later are called. The junk itself is switched off last, so
// listeners still find it active.
TEST_F(VisualWorld, InsideTheLastHitTheWorkIsOverBeforeLaterListenersRun) {
  Grass g;
  SingleJunkZone* zone = nullptr;
  world.Start([&](JunkWorld& w) {
    g = AddGrass(w, "A", {1.f, 0.f, 0.f});
    zone = &g.root->AddComponent<SingleJunkZone>();
  });
  world.Frames(3);
  auto* interactive = g.root->GetComponent<InteractiveJunk>();
  ASSERT_NE(interactive->CurrentInteraction(), nullptr);
  ASSERT_TRUE(world.hero->ActiveTool().has_value());
  EXPECT_FALSE(zone->IsClean());

  struct Seen {
    bool interacting;
    bool toolOut;
    bool zoneClean;
    bool active;
  };
  std::vector<Seen> seen;
  Junk& junk = *g.root->GetComponent<Junk>();
  // Added after the scene has started, so it comes after the listeners the components have
  // registered by then.
  junk.DamageRecived.Add(CallbackKey::Tag(&seen), [&] {
    seen.push_back({interactive->CurrentInteraction() != nullptr, world.hero->ActiveTool().has_value(),
                    zone->IsClean(), g.root->activeSelf()});
  });
  // Far more than the 10 it has; the surplus is cut off, as the dirt value of 1 shows.
  junk.Damage(100.f);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_FALSE(seen[0].interacting);
  EXPECT_FALSE(seen[0].toolOut);
  EXPECT_TRUE(seen[0].zoneClean);
  EXPECT_TRUE(seen[0].active);  // the junk switches off only after its listeners
  EXPECT_FLOAT_EQ(g.dirt->sharedMaterial()->GetFloat(kDirt), 1.f);
  EXPECT_FALSE(g.root->activeSelf());
}

// A kinematic piece is still attached, and a non-kinematic one has come loose. Losing half the
// health frees 2 of the 4 pieces and hides the unbroken model; the second hit frees the rest.
TEST_F(VisualWorld, ABreakableJunkShedsPiecesWithItsHealth) {
  DestructionAnimation* animation = nullptr;
  world.Start([&](JunkWorld& w) {
    w.AddJunk("Crate", {10.f, 0.f, 0.f}, 10.f, [&](GameObject& o, InteractiveJunk&) {
      Scene& s = *w.scene;
      GameObject& model = s.CreateObject("Model", &o);
      animation = &model.AddComponent<DestructionAnimation>();
      animation->UnbrokenRenderer = &s.CreateObject("Unbroken", &model).AddComponent<MeshRenderer>();
      for (int i = 0; i < 4; ++i) {
        GameObject& piece = s.CreateObject("Piece", &model);
        piece.transform().SetLocalPosition({2.f * static_cast<float>(i), 0.f, 0.f});
        piece.AddComponent<BoxCollider>();
        auto& body = piece.AddComponent<Rigidbody>();
        body.isKinematic = true;
        animation->Parts.push_back(&body);
      }
      // Called once all pieces are in place and before any damage can move them.
      animation->RecordPiecesInitialTransforms();
      auto& visual = o.AddComponent<ChunkablyJunk>();
      visual.destructionAnimation = animation;
    });
  });
  world.Frame();
  Junk& junk = *animation->GetComponentInParent<Junk>();
  EXPECT_EQ(junk.GetComponent<ChunkablyJunk>()->DirtColorParameterName, "_Transparency");
  junk.Damage(5.f);
  EXPECT_FALSE(animation->UnbrokenRenderer->enabled());
  int away = 0;
  for (const Rigidbody* piece : animation->Parts) away += piece->isKinematic ? 0 : 1;
  EXPECT_EQ(away, 2);
  junk.Damage(5.f);
  for (const Rigidbody* piece : animation->Parts) {
    EXPECT_FALSE(piece->isKinematic);
    // Pieces still under the junk would be inactive with it, so active ones must have been moved
    // out from under it.
    EXPECT_TRUE(piece->gameObject().activeInHierarchy());  // free of the junk that went off
  }
  EXPECT_FALSE(junk.gameObject().activeSelf());
}

// ---- walking into plants ----------------------------------------------------------------

class WalkThroughTest : public ::testing::Test {
 protected:
  WalkThroughTest() : scene(app) {
    GameObject& plant = scene.CreateObject("Plant");
    pivot = &scene.CreateObject("Model", &plant).transform();
    plant.AddComponent<SphereCollider>().isTrigger = true;
    shake = &plant.AddComponent<ShakeReactionEffect>();
    shake->grassPivot = pivot;
  }
  // A body at x = 5 that carries its marker on a child (or none), moved into the plant.
  bool WalkIn(bool marker) {
    GameObject& walker = scene.CreateObject("Walker");
    walker.transform().SetPosition({5.f, 0.f, 0.f});
    auto& body = walker.AddComponent<Rigidbody>();
    body.isKinematic = true;
    walker.AddComponent<SphereCollider>();
    if (marker) scene.CreateObject("Body", &walker).AddComponent<CharacterMarker>();
    // At x = 5 the body is clear of the trigger; these frames let everything start and prove that
    // standing there shakes nothing.
    for (int i = 0; i < 3; ++i) scene.Frame(0.02f);
    EXPECT_FALSE(shake->IsPlaying());
    // A kinematic body moves in a physics step, so the overlap shows only after some frames. At x
    // = 0.2 it is well inside the plant's sphere around the origin.
    body.MovePosition({0.2f, 0.f, 0.f});
    for (int i = 0; i < 3; ++i) scene.Frame(0.02f);
    return shake->IsPlaying();
  }
  Application app;
  Scene scene;
  Transform* pivot = nullptr;
  ShakeReactionEffect* shake = nullptr;
};

TEST_F(WalkThroughTest, ACharacterWalkingInShakesThePlant) { EXPECT_TRUE(WalkIn(true)); }
TEST_F(WalkThroughTest, ABodyWithoutACharacterMarkerDoesNot) { EXPECT_FALSE(WalkIn(false)); }
TEST_F(WalkThroughTest, NothingShakesAPlantThatIsNotInteractable) {
  shake->Interactable = false;
  EXPECT_FALSE(WalkIn(true));
  // Interactable also blocks a direct React, not just the walk-in.
  shake->React();
  EXPECT_FALSE(shake->IsPlaying());
}

}  // namespace
}  // namespace shelter::game
