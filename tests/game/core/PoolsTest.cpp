/*
 * Exercises object pooling from the bare queue up to its users in a scene. The first tests drive a
 * pool of plain pointers through its callbacks, then two providers pool prefab copies as children
 * of their own object, where a copy goes out with Pop and comes back with Push under the same
 * prefab. The last two tests cover timed destruction and release notifications. Scene tests
 * advance time only through explicit Frame calls, so each expected count follows from the steps
 * passed in.
 */
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/particles/ParticleEffect.h"
#include "game/core/ObjectAutoDestroy.h"
#include "game/core/ParticlesProvider.h"
#include "game/core/ParticlesRestarter.h"
#include "game/core/PoolBase.h"
#include "game/core/PoolReleaseHandler.h"
#include "game/core/PrefabsPooler.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace shelter::game {
namespace {

TEST(PoolBaseTest, GrowsOneAtATimeAndIsFirstInFirstOut) {
  int made = 0, resets = 0, pops = 0;
  std::vector<int> storage(10);
  // The starting size of 2 makes the pool call the factory twice before any Pop. Each object is
  // the address of the next storage slot, so a pointer tells in which order it was made.
  PoolBase<int*> pool(
      2, [&] { return &storage[made++]; }, [&](int*) { ++resets; }, [&](int*) { ++pops; });
  EXPECT_EQ(made, 2);
  int* a = pool.Pop();
  int* b = pool.Pop();
  EXPECT_EQ(made, 2);
  int* c = pool.Pop();  // third pop with none pushed makes a third object
  EXPECT_EQ(made, 3);
  EXPECT_EQ(c, &storage[2]);
  // b goes back before a, the reverse of how they came out, so the next Pop tells a queue from a
  // stack.
  pool.Push(b);
  pool.Push(a);
  EXPECT_EQ(pool.Pop(), b);  // the earliest pushed comes out first
  // Reset ran for the two pushes and not for the three creations. The pop callback ran on all four
  // pops, including the one that had to make a new object.
  EXPECT_EQ(resets, 2);
  EXPECT_EQ(pops, 4);
}

TEST(PoolBaseTest, PushingNoneLogsAndFails) {
  LogCapture log;
  PoolBase<int*> pool(0, [] { return static_cast<int*>(nullptr); });
  EXPECT_THROW(pool.Push(nullptr), std::invalid_argument);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Can't push null object to Pool."));
  // The rejected null must not be queued, or a later Pop would hand it out.
  EXPECT_EQ(pool.IdleCount(), 0u);
}

class ProvidersTest : public ::testing::Test {
 protected:
  Application app;
  Scene scene{app};
  CodePrefab burst{"Burst", [](GameObject& o) {
                     auto& effect = o.AddComponent<ParticleEffect>();
                     effect.looping = false;
                     // With no steady emission, the five burst particles at time 0 are the only
                     // source. Their 10 second lifetime outlasts the short frames below, so the
                     // count is exactly 5 after one play.
                     effect.rateOverTime = 0.f;
                     effect.bursts.push_back({0.f, 5});
                     effect.startLifetime = 10.f;
                     // Only the restarter plays it: without one it would stay silent.
                     effect.playOnAwake = false;
                     auto& restarter = o.AddComponent<ParticlesRestarter>();
                     // The target is the effect on the same object, so each object this lambda
                     // builds restarts its own effect.
                     restarter.targets.push_back(&effect);
                   }};
};

TEST_F(ProvidersTest, ParticlesProviderMakesTwoInactiveCopiesUnderItself) {
  auto& provider = scene.CreateObject("ParticlesProvider").AddComponent<ParticlesProvider>();
  ParticleEffect* first = provider.Pop(burst);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(provider.gameObject().childCount(), 2u);
  EXPECT_FALSE(first->gameObject().activeSelf());
  EXPECT_EQ(first->gameObject().parent(), &provider.gameObject());

  // Activating the copy restarts its effect from the beginning.
  first->gameObject().SetActive(true);
  scene.Frame(0.1f);
  EXPECT_EQ(first->particleCount(), 5);
  first->gameObject().SetActive(false);
  provider.Push(burst, first);
  // One copy was still idle when first was pushed behind it, so the queue holds the untouched copy
  // and then first. The two pops return them in that order without making a third child.
  ParticleEffect* second = provider.Pop(burst);
  EXPECT_NE(second, first);  // the untouched copy was queued earlier
  EXPECT_EQ(provider.Pop(burst), first);
  EXPECT_EQ(provider.gameObject().childCount(), 2u);
  // Taken out again, it plays its burst afresh instead of keeping its old particles.
  first->gameObject().SetActive(true);
  scene.Frame(0.1f);
  // Particles from the first play are far younger than 10 seconds, so a restart that kept them
  // would show 10 here.
  EXPECT_EQ(first->particleCount(), 5);
  first->gameObject().SetActive(false);

  CodePrefab other{"Other", [](GameObject& o) { o.AddComponent<ParticleEffect>(); }};
  // Nothing was ever popped for this prefab, so there is no pool to return to, and Push throws
  // instead of creating one.
  EXPECT_THROW(provider.Push(other, first), std::out_of_range);
}

TEST_F(ProvidersTest, PrefabsPoolerReturnsPlainCopies) {
  auto& pooler = scene.CreateObject("PrefabsPooler").AddComponent<PrefabsPooler>();
  CodePrefab coin{"Coin", [](GameObject&) {}};
  GameObject* a = pooler.Pop(coin);
  GameObject* b = pooler.Pop(coin);
  GameObject* c = pooler.Pop(coin);
  EXPECT_EQ(pooler.gameObject().childCount(), 3u);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_NE(a, b);
  EXPECT_NE(b, c);
  a->SetActive(true);
  pooler.Push(coin, a);
  // All three copies were out, so the one just pushed is what comes back. It was pushed while
  // active and is still active, so callers must switch objects on and off themselves.
  EXPECT_TRUE(pooler.Pop(coin)->activeSelf());  // unchanged by the pool
}

TEST_F(ProvidersTest, AutoDestroyWaitsStrictlyPastTheDelayAndFreesChildrenFirst) {
  GameObject& plain = scene.CreateObject("plain");
  plain.AddComponent<ObjectAutoDestroy>();
  GameObject& parent = scene.CreateObject("parent");
  parent.transform().SetLocalPosition({5, 0, 0});
  parent.AddComponent<ObjectAutoDestroy>();
  GameObject& child = scene.CreateObject("child", &parent);
  child.transform().SetLocalPosition({1, 0, 0});
  // The objects are destroyed during the frames below, so their fate is read through weak
  // references; the plain references would dangle.
  WeakRef<GameObject> plainRef(&plain), parentRef(&parent);

  scene.Frame(0.5f);  // first run at t = 0.5
  // 0.5, 2.5 and 3.0 are exact in binary floating point, so this really tests equality with the
  // delay and not a rounding accident.
  scene.Frame(2.5f);  // t = 3.0 == 0.5 + 2.5: not yet
  EXPECT_TRUE(plainRef);
  scene.Frame(0.1f);
  EXPECT_FALSE(plainRef);
  EXPECT_TRUE(parentRef);  // this frame only let its child go
  EXPECT_EQ(child.parent(), nullptr);
  // Letting go of the child keeps its world position: 5 from the parent plus its local 1 gives 6.
  EXPECT_NEAR(child.transform().position().x, 6.f, 1e-5f);
  // The parent has no children left, so this frame destroys it, one frame later than the childless
  // object.
  scene.Frame(0.1f);
  EXPECT_FALSE(parentRef);
}

TEST(PoolReleaseHandlerTest, OneShotListenersHearOnlyTheNextRelease) {
  Application app;
  Scene scene(app);
  auto& handler = scene.CreateObject("pooled").AddComponent<PoolReleaseHandler>();
  int once = 0, always = 0;
  const auto onceKey = CallbackKey::Tag(&once);
  handler.AddListener(onceKey, [&] { ++once; }, true);
  handler.AddListener(CallbackKey::Tag(&always), [&] { ++always; }, false);
  // A key may be registered once at a time. The refused call also leaves the first listener in
  // place: had the empty one replaced it, once would stay 0.
  EXPECT_THROW(handler.AddListener(onceKey, [] {}, true), std::invalid_argument);
  handler.Release();
  handler.Release();
  EXPECT_EQ(once, 1);
  EXPECT_EQ(always, 2);
  handler.RemoveListener(CallbackKey::Tag(&always));
  handler.Release();
  EXPECT_EQ(always, 2);
}

}  // namespace
}  // namespace shelter::game
