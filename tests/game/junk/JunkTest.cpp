/*
 * Tests the health of a junk and what survives a restart. Damage is tried on a bare scene for its
 * limits and its callback, then in a JunkWorld for the order of listeners, switching off and
 * haptics, and for removal from the Location. The save tests run two worlds in turn over one
 * folder, or force a save and read the records, to show that the cleared state is stored while
 * partial damage is not.
 */
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/junk/Junk.h"
#include "game/persistence/SaveHolder.h"
#include "game/junk/JunkTestWorld.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace shelter::game {
namespace {

using testing::JunkWorld;
using testing::TempFolder;

// Two hits are dealt in order to a junk of 10 health; a negative hit heals.
struct DamageCase {
  const char* name;
  float firstHit;
  float secondHit;
  float expectedHp;
  bool expectedActive;
};

class JunkDamageTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(JunkDamageTest, HealthStaysWithinZeroAndMaxAndEveryCallRaises) {
  const DamageCase& c = GetParam();
  Application app;
  Scene scene(app);
  auto& junk = scene.CreateObject("Junk").AddComponent<Junk>();
  // Set before the first frame, so the junk starts its life with 10 health and not with the
  // default.
  junk.maxHp = 10.f;
  scene.Frame(0.1f);
  int raised = 0;
  // The address of the local counter serves as the key, which makes it distinct from other
  // listeners' keys while the test runs.
  junk.DamageRecived.Add(CallbackKey::Tag(&raised), [&] { ++raised; });

  junk.Damage(c.firstHit);
  junk.Damage(c.secondHit);

  EXPECT_EQ(junk.HP(), c.expectedHp);
  // Both calls raise whatever they do to the health, including a hit of 0 and a hit on a junk that
  // is already cleared.
  EXPECT_EQ(raised, 2);
  EXPECT_EQ(junk.gameObject().activeSelf(), c.expectedActive);
  EXPECT_EQ(junk.healthFactor(), c.expectedHp / 10.f);
}

// Overkill goes from 10 to 3 and then stops at 0 instead of -97. HealCapsAtMax goes from 10 to 6
// and then to 10 instead of 56. InfiniteClears must end at exactly 0, and its second hit of 0
// still raises.
INSTANTIATE_TEST_SUITE_P(
    Cases, JunkDamageTest,
    ::testing::Values(DamageCase{"Partial", 3.f, 2.f, 5.f, true},
                      DamageCase{"Overkill", 7.f, 100.f, 0.f, false},
                      DamageCase{"HealCapsAtMax", 4.f, -50.f, 10.f, true},
                      DamageCase{"ZeroStillRaises", 0.f, 0.f, 10.f, true},
                      DamageCase{"InfiniteClears", std::numeric_limits<float>::infinity(), 0.f, 0.f, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JunkTest, NanDamageIsLoggedAndChangesNothing) {
  Application app;
  Scene scene(app);
  auto& junk = scene.CreateObject("Junk").AddComponent<Junk>();
  scene.Frame(0.1f);
  LogCapture log;
  // NaN compares false with every number, so limiting the health to a range could let it through
  // and leave the junk neither alive nor cleared. It is counted as no damage and reported with the
  // object's name.
  junk.Damage(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(junk.HP(), junk.MaxHP());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Junk \"Junk\" was damaged by NaN; taken as 0"));
}

TEST(JunkTest, LastHitRunsListenersWhileOnThenSwitchesOffThenPlaysOneLightHaptic) {
  TempFolder folder("junk-last-hit");
  JunkWorld world(folder.path());
  Junk* junk = nullptr;
  world.Start([&](JunkWorld& w) { junk = &w.AddJunk("Heap", {10.f, 0.f, 0.f}, 4.f); });
  world.Frame();

  // A snapshot taken inside the listener, since the state after Damage returns cannot show the
  // order of the steps.
  struct Seen {
    bool active;
    std::size_t haptics;
  };
  std::vector<Seen> seen;
  junk->DamageRecived.Add(CallbackKey::Tag(&seen),
                          [&] { seen.push_back({junk->gameObject().activeSelf(), world.recorder.played().size()}); });

  // 4 minus 3 leaves 1, so no haptic is played yet; the next 3 clears the junk.
  junk->Damage(3.f);
  EXPECT_TRUE(world.recorder.played().empty());
  junk->Damage(3.f);

  ASSERT_EQ(seen.size(), 2u);
  // During the last hit the listener still sees an active junk and no haptic. After the call the
  // junk is off and one haptic has been played, which fixes the order: listeners, switching off,
  // haptic.
  EXPECT_TRUE(seen[1].active);
  EXPECT_EQ(seen[1].haptics, 0u);
  EXPECT_FALSE(junk->gameObject().activeSelf());
  ASSERT_EQ(world.recorder.played().size(), 1u);
  EXPECT_EQ(world.recorder.played()[0].kind, HapticKind::LightImpact);

  // No guard against a cleared junk: another call repeats everything.
  junk->Damage(1.f);
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_EQ(world.recorder.played().size(), 2u);
}

TEST(JunkTest, ClearedJunkLeavesTheLocation) {
  TempFolder folder("junk-location");
  JunkWorld world(folder.path());
  Junk* junk = nullptr;
  world.Start([&](JunkWorld& w) { junk = &w.AddJunk("Heap", {10.f, 0.f, 0.f}); });
  world.Frame();
  auto* interactive = junk->GetComponent<InteractiveJunk>();
  // Held by reference, so the second count reads the live list after the junk has left it; a copy
  // would still contain the junk.
  const auto& registered = world.Resolve<Location>().TouchInteractiveObjects();
  EXPECT_EQ(std::count(registered.begin(), registered.end(), interactive), 1);
  junk->Damage(100.f);
  EXPECT_EQ(std::count(registered.begin(), registered.end(), interactive), 0);
}

// ---- save records ---------------------------------------------------------------------

enum class HandlerPlace { ParentCreatedFirst, OwnObjectAfterJunk };

// damage is dealt in the first run, while the expected values describe the junk after loading in
// the second.
struct RestoreCase {
  const char* name;
  float damage;  // dealt in the first run
  HandlerPlace place;
  float expectedHp;
  bool expectedActive;
};

class JunkRestoreTest : public ::testing::TestWithParam<RestoreCase> {
 protected:
  // One junk with its own save handler, placed as the case says.
  static Junk& Build(JunkWorld& w, HandlerPlace place) {
    if (place == HandlerPlace::ParentCreatedFirst) {
      // The handler exists before the junk does. In the other branch it is added to the junk's own
      // object afterwards, so loading is tested in both orders. The guids must be the same in both
      // runs for the record to be found again.
      GameObject& holder = w.scene->CreateObject("Area");
      holder.AddComponent<SceneSaveHandler>().guid = "area";
      return w.AddJunk("Heap", {10.f, 0.f, 0.f}, 10.f, {}, &holder);
    }
    Junk& junk = w.AddJunk("Heap", {10.f, 0.f, 0.f});
    junk.gameObject().AddComponent<SceneSaveHandler>().guid = "area";
    return junk;
  }
};

TEST_P(JunkRestoreTest, OnlyTheClearedStateComesBack) {
  const RestoreCase& c = GetParam();
  TempFolder folder("junk-restore");
  {
    // The inner scope ends the first world, after QuitAndTearDown, before the second one opens the
    // same folder.
    JunkWorld first(folder.path());
    Junk* junk = nullptr;
    first.Start([&](JunkWorld& w) { junk = &Build(w, c.place); });
    first.Frame();
    // Skipped for 0, because even a hit of 0 raises the callback and the junk would no longer be
    // untouched.
    if (c.damage > 0.f) junk->Damage(c.damage);
    first.QuitAndTearDown();
  }
  JunkWorld second(folder.path());
  Junk* junk = nullptr;
  LogCapture log;
  second.Start([&](JunkWorld& w) { junk = &Build(w, c.place); });
  int raised = 0;
  // Added before the second world's first frame, so a callback raised by restoring the junk in
  // that frame would be counted.
  junk->DamageRecived.Add(CallbackKey::Tag(&raised), [&] { ++raised; });
  second.Frame();
  EXPECT_EQ(junk->HP(), c.expectedHp);
  EXPECT_EQ(junk->gameObject().activeSelf(), c.expectedActive);
  EXPECT_EQ(raised, 0);  // loading is silent
}

// DamagedBackAtFull leaves the first run with 6 of 10 health and returns with 10, since partial
// damage is not kept. The cleared cases return at 0 and switched off, whichever of handler and
// junk was created first.
INSTANTIATE_TEST_SUITE_P(
    Cases, JunkRestoreTest,
    ::testing::Values(RestoreCase{"ClearedHandlerFirst", 100.f, HandlerPlace::ParentCreatedFirst, 0.f, false},
                      RestoreCase{"ClearedJunkFirst", 100.f, HandlerPlace::OwnObjectAfterJunk, 0.f, false},
                      RestoreCase{"DamagedBackAtFull", 4.f, HandlerPlace::ParentCreatedFirst, 10.f, true},
                      RestoreCase{"IntactStaysIntact", 0.f, HandlerPlace::OwnObjectAfterJunk, 10.f, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JunkSaveTest, RecordIsWrittenUnderTheGuidAndAbsentRecordChangesNothing) {
  TempFolder folder("junk-record");
  JunkWorld world(folder.path());
  Junk* cleared = nullptr;
  Junk* intact = nullptr;
  world.Start([&](JunkWorld& w) {
    GameObject& area = w.scene->CreateObject("Area");
    area.AddComponent<SceneSaveHandler>().guid = "area";
    cleared = &w.AddJunk("Cleared", {10.f, 0.f, 0.f}, 10.f, {}, &area);
    intact = &w.AddJunk("Intact", {20.f, 0.f, 0.f}, 10.f, {}, &area);
  });
  world.Frame();
  EXPECT_EQ(intact->HP(), 10.f);  // no record: creation-time full health
  cleared->Damage(10.f);
  // Writes the records while the world is still running, so they can be read from the store
  // without a second run.
  world.Resolve<SaveHolder>().ForceSave();
  const auto* store = world.Resolve<SaveHolder>().Store();
  ASSERT_NE(store, nullptr);
  // A record is found by two keys: the guid of the save handler and the guid of the junk, which
  // here equals its name.
  const auto clearedRecord = store->GetSaveData<Junk::JunkState>("area", "Cleared");
  const auto intactRecord = store->GetSaveData<Junk::JunkState>("area", "Intact");
  // Both must be present before they are dereferenced. It also shows that an untouched junk gets a
  // record too, with IsCleared false.
  ASSERT_TRUE(clearedRecord && intactRecord);
  EXPECT_TRUE(clearedRecord->IsCleared);
  EXPECT_FALSE(intactRecord->IsCleared);
}

}  // namespace
}  // namespace shelter::game
