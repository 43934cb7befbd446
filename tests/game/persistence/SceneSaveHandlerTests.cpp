#include "engine/platform/TempFolder.h"
#include "game/persistence/LoadDataRequest.h"
#include "game/persistence/SaveGatherDataRequest.h"
#include "game/persistence/SaveTestWorld.h"

#include <gtest/gtest.h>

namespace shelter::game {
namespace {

using namespace testing;

class SceneSaveHandlerTest : public ::testing::Test {
 protected:
  void Gather() { world.broker().Publish(SaveGatherDataRequest{}); }
  void Reload() { world.broker().Publish(LoadDataRequest{}); }
  std::optional<Junk::JunkState> Stored(const std::string& guid, const std::string& key) {
    return world.holder().LoadSaveData<Junk::JunkState>(guid, key);
  }

  shelter::testing::TempFolder folder;
  // Has to stay below folder: members are initialised in declaration order, and this one needs
  // folder.path().
  SaveWorld world{folder.path()};
};

TEST_F(SceneSaveHandlerTest, SavablesOnInactiveChildrenAndDisabledComponentsReadAndWrite) {
  // Written before Start so that the first read finds it. The outer key under Data is the
  // handler's guid and the inner one the savable's key; there is no record for "disabled".
  folder.Write("save.txt", R"({"$type": "SaveHolder+SaveData, Shelter", "Data": {"level": {"hidden": {"$type": "Junk+JunkState, Shelter", "IsCleared": true}}}})");
  JunkStandIn* hidden = nullptr;
  JunkStandIn* disabled = nullptr;
  world.Start([&](Scene&) {
    GameObject& level = world.AddHandler("level");
    GameObject& folderObject = world.scene->CreateObject("Inactive", &level);
    folderObject.SetActive(false);
    hidden = &AddStandIn<JunkStandIn>(folderObject, "hidden");
    disabled = &AddStandIn<JunkStandIn>(level, "disabled");
    disabled->SetEnabled(false);
  });
  EXPECT_TRUE(hidden->value);
  EXPECT_EQ(hidden->reads, 1);
  // Both values are flipped against what was loaded, so the records checked below can only come
  // from this gather.
  hidden->value = false;
  disabled->value = true;
  Gather();
  EXPECT_FALSE(Stored("level", "hidden")->IsCleared);
  EXPECT_TRUE(Stored("level", "disabled")->IsCleared);
}

TEST_F(SceneSaveHandlerTest, NestedHandlersBothServeTheSavablesBelowThem) {
  JunkStandIn* inner = nullptr;
  world.Start([&](Scene&) {
    GameObject& outer = world.AddHandler("outer");
    inner = &AddStandIn<JunkStandIn>(world.AddHandler("inner", &outer), "junk");
  });
  // The inner handler sits below the outer one, so the junk lies beneath both and gets one read
  // from each.
  EXPECT_EQ(inner->reads, 2);
  inner->value = true;
  Gather();
  EXPECT_EQ(inner->writes, 2);
  EXPECT_TRUE(Stored("outer", "junk")->IsCleared);
  EXPECT_TRUE(Stored("inner", "junk")->IsCleared);
}

TEST_F(SceneSaveHandlerTest, LoadReappliesTheLastGatherAndLateSavablesTakePart) {
  JunkStandIn* junk = nullptr;
  GameObject* level = nullptr;
  world.Start([&](Scene&) {
    level = &world.AddHandler("level");
    junk = &AddStandIn<JunkStandIn>(*level, "junk");
  });
  junk->value = true;
  Gather();
  // Set back to false after the gather, so only a read of the stored record can make it true
  // again.
  junk->value = false;
  // Added after Start, so it missed the first read. Its one read comes from Reload, although no
  // record of it has been gathered yet.
  JunkStandIn& late = AddStandIn<JunkStandIn>(*level, "late");
  Reload();
  EXPECT_TRUE(junk->value);
  EXPECT_EQ(late.reads, 1);
  Gather();
  EXPECT_TRUE(Stored("level", "late").has_value());
}

TEST_F(SceneSaveHandlerTest, SavablesThatLeaveTheHandlerStopTakingPart) {
  JunkStandIn* destroyed = nullptr;
  JunkStandIn* moved = nullptr;
  JunkStandIn* staying = nullptr;
  world.Start([&](Scene&) {
    GameObject& level = world.AddHandler("level");
    destroyed = &AddStandIn<JunkStandIn>(level, "destroyed");
    moved = &AddStandIn<JunkStandIn>(level, "moved");
    staying = &AddStandIn<JunkStandIn>(level, "staying");
  });
  Gather();
  world.scene->Destroy(destroyed->gameObject());
  // A frame runs between Destroy and the gather so that the removal has taken effect. The
  // destroyed pointer is not used from here on.
  world.scene->Frame(0.1f);
  Gather();
  EXPECT_EQ(moved->writes, 2);
  // Once detached, moved keeps its two writes and the one read from Start. staying goes on to
  // three writes and two reads, which shows that the same requests did reach the handler.
  moved->transform().SetParent(nullptr);
  Gather();
  Reload();
  EXPECT_EQ(moved->writes, 2);
  EXPECT_EQ(moved->reads, 1);
  EXPECT_EQ(staying->writes, 3);
  EXPECT_EQ(staying->reads, 2);
}

// A savable may publish from inside a pass; the nested pass and the outer one each visit
// every savable once.
class ReloadingStandIn : public JunkStandIn {
 public:
  // WriteSave uses this without a check, so it has to be set before the first Gather. Start only
  // reads, which is why the test can fill it in afterwards.
  MessageBroker* broker = nullptr;
  void WriteSave(ISaveHandler& handler) override {
    JunkStandIn::WriteSave(handler);
    // Limited to the first write, and placed after the base call so that this savable's own record
    // has been handed over before the nested load begins.
    if (writes == 1) broker->Publish(LoadDataRequest{});
  }
};

TEST_F(SceneSaveHandlerTest, APassStartedInsideAPassVisitsEverySavableOnce) {
  ReloadingStandIn* reloading = nullptr;
  JunkStandIn* other = nullptr;
  world.Start([&](Scene&) {
    GameObject& level = world.AddHandler("level");
    reloading = &AddStandIn<ReloadingStandIn>(level, "reloading");
    other = &AddStandIn<JunkStandIn>(level, "other");
  });
  reloading->broker = &world.broker();
  Gather();
  EXPECT_EQ(reloading->writes, 1);
  EXPECT_EQ(other->writes, 1);
  // One read from Start and one from the load nested in the gather.
  EXPECT_EQ(reloading->reads, 2);
  EXPECT_EQ(other->reads, 2);
}

TEST_F(SceneSaveHandlerTest, HandlersWithOneGuidShareTheirMapAndEqualKeysOverwrite) {
  JunkStandIn* first = nullptr;
  JunkStandIn* second = nullptr;
  world.Start([&](Scene&) {
    first = &AddStandIn<JunkStandIn>(world.AddHandler("same"), "junk");
    second = &AddStandIn<JunkStandIn>(world.AddHandler("same"), "junk");
    world.AddHandler("empty");
  });
  // The two savables write different values to the same guid and key, so the stored true shows
  // that the second write replaced the first.
  first->value = false;
  second->value = true;
  Gather();
  EXPECT_TRUE(Stored("same", "junk")->IsCleared);
  // No savable sits below this handler, so the gather leaves no entry for its guid.
  EXPECT_EQ(world.holder().Store()->Data->Find("empty"), nullptr);
  // Both handlers and the profile receive; the empty handler subscribes anyway.
  EXPECT_EQ(world.broker().ReceiverCount<SaveGatherDataRequest>(), 4u);
}

TEST_F(SceneSaveHandlerTest, DestroyingTheHandlerEndsItsSubscriptions) {
  GameObject* level = nullptr;
  world.Start([&](Scene&) { level = &world.AddHandler("level"); });
  // Other receivers may be subscribed too, so the test compares with this count instead of
  // expecting zero.
  const std::size_t before = world.broker().ReceiverCount<LoadDataRequest>();
  world.scene->Destroy(*level);
  world.scene->Frame(0.1f);
  EXPECT_EQ(world.broker().ReceiverCount<LoadDataRequest>(), before - 1);
}

TEST(SceneSaveHandlerGuid, ResetFillsOnlyAnEmptyGuid) {
  SceneSaveHandler handler;
  handler.Reset();
  EXPECT_TRUE(IsGuidText(handler.guid));
  const std::string first = handler.guid;
  // A guid that is already set has to survive, because saved records are looked up by it.
  handler.Reset();
  EXPECT_EQ(handler.guid, first);
}

}  // namespace
}  // namespace shelter::game
