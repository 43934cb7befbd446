/*
 * Checks how zones learn that their junk is cleared, how groups combine their members, how the
 * distance finder picks zones and draws them, and how props grow once a zone is clean. Tests build
 * a small scene, damage junk directly and compare the names collected in one shared list. A zone
 * raises BecameClean only if it was asked while dirty, so the order of queries, listeners and
 * damage is part of what is tested. Clearing passes through groups and props inside the Damage
 * call, while the debug view and a prop's first look at its zone need a frame.
 */
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/DebugDraw.h"
#include "game/junk/AutoGrownProp.h"
#include "game/junk/GroupJunkZone.h"
#include "game/junk/Junk.h"
#include "game/junk/SingleJunkZone.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace shelter::game {
namespace {

// A bare scene: junk with zones on their objects, groups and props, no hero.
class ZoneWorld {
 public:
  ZoneWorld() : scene(app) {}

  // The default health of 4 suits the hits used below: Damage(1) leaves 3, Damage(10) clears the
  // junk in one go.
  SingleJunkZone& AddSingle(const std::string& name, glm::vec3 position = glm::vec3(0.f), float maxHp = 4.f) {
    GameObject& object = scene.CreateObject(name);
    object.transform().SetPosition(position);
    // With the lifecycle suspended, neither component wakes before maxHp is set and both stand on
    // the object.
    scene.SuspendLifecycle();
    object.AddComponent<Junk>().maxHp = maxHp;
    auto& zone = object.AddComponent<SingleJunkZone>();
    scene.ResumeLifecycle();
    return zone;
  }
  GroupJunkZone& AddGroup(const std::string& name, std::vector<JunkZone*> members, GameObject* parent = nullptr) {
    GameObject& object = scene.CreateObject(name, parent);
    scene.SuspendLifecycle();
    auto& group = object.AddComponent<GroupJunkZone>();
    // The list has to be complete before the lifecycle resumes, because the group is already
    // subscribed to its members when AddGroup returns.
    group.zones = std::move(members);
    scene.ResumeLifecycle();
    return group;
  }
  // Only for zones made by AddSingle, since the component pointer is dereferenced unchecked.
  static Junk& JunkOf(SingleJunkZone& zone) { return *zone.GetComponent<Junk>(); }

  // Counts the raises of every zone's BecameClean, in order, by name.
  void Listen(JunkZone& zone) {
    // The callback records the name without querying the zone, so listening alone does not make a
    // zone remember an answer. The unasked zones in the tests depend on that.
    zone.BecameClean.Add(CallbackKey::Tag(&zone), [this, &zone] { raised.push_back(zone.gameObject().name()); });
  }

  // Must stay above scene: members are built in declaration order and destroyed in reverse, and
  // scene is constructed from app.
  Application app;
  Scene scene;
  std::vector<std::string> raised;
};

TEST(JunkZoneTest, GroupWithoutMembersIsCleanOnTheFirstQuery) {
  ZoneWorld w;
  auto& group = w.AddGroup("Group", {});
  // Read before IsClean, because the first query is what stores an answer. With no dirty member to
  // stop at, that answer is true.
  EXPECT_FALSE(group.RememberedAnswer().has_value());
  EXPECT_TRUE(group.IsClean());
  EXPECT_EQ(group.RememberedAnswer(), std::optional<bool>(true));
}

TEST(JunkZoneTest, SingleZoneRemembersItsFirstAnswerAndRaisesOnlyWhenAskedBefore) {
  ZoneWorld w;
  auto& asked = w.AddSingle("Asked");
  auto& unasked = w.AddSingle("Unasked");
  w.Listen(asked);
  w.Listen(unasked);
  EXPECT_FALSE(asked.IsClean());

  ZoneWorld::JunkOf(asked).Damage(1.f);  // a hit that leaves health
  EXPECT_TRUE(w.raised.empty());
  ZoneWorld::JunkOf(asked).Damage(10.f);
  // This zone has a listener but was never asked, so the same clearing hit stays silent. Its first
  // query below simply finds the junk cleared.
  ZoneWorld::JunkOf(unasked).Damage(10.f);

  EXPECT_EQ(w.raised, std::vector<std::string>{"Asked"});
  EXPECT_TRUE(asked.IsClean());
  EXPECT_TRUE(unasked.IsClean());
  // Clean is final: a further hit on the cleared junk raises nothing.
  ZoneWorld::JunkOf(asked).Damage(1.f);
  EXPECT_EQ(w.raised.size(), 1u);
}

// Both lists are the whole record so far, not just what the latest hit added.
struct OrderCase {
  const char* name;
  int firstCleared;  // index of the member cleared first
  std::vector<std::string> afterFirst;
  std::vector<std::string> afterSecond;
};

class GroupOrderTest : public ::testing::TestWithParam<OrderCase> {};

// The group's listener asks the group when it first runs; the group asks its members in
// list order up to the first dirty one, so only that one remembers "dirty".
TEST_P(GroupOrderTest, OnlyZonesAskedWhileDirtyRaise) {
  const OrderCase& c = GetParam();
  ZoneWorld w;
  SingleJunkZone* members[2] = {&w.AddSingle("A"), &w.AddSingle("B")};
  // Members get their listeners before the group subscribes to them, and the expected lists have a
  // member's name ahead of the group's.
  for (JunkZone* zone : members) w.Listen(*zone);
  auto& group = w.AddGroup("Group", {members[0], members[1]});
  w.Listen(group);
  // This query sets the starting state: the group asks A, finds it dirty and stops, so the group
  // and A remember "dirty" while B has no answer yet.
  EXPECT_FALSE(group.IsClean());

  ZoneWorld::JunkOf(*members[c.firstCleared]).Damage(10.f);
  EXPECT_EQ(w.raised, c.afterFirst);
  // 1 - firstCleared turns 0 into 1 and 1 into 0, which works only with exactly two members.
  ZoneWorld::JunkOf(*members[1 - c.firstCleared]).Damage(10.f);
  EXPECT_EQ(w.raised, c.afterSecond);
  EXPECT_TRUE(group.IsClean());
}

// Clearing A first raises A; the group then asks on and reaches B, which now remembers "dirty" and
// raises when its turn comes, followed by the group. Clearing B first raises nothing, as nobody
// had asked it; clearing A then lets the group find both clean, so B never appears in the list.
INSTANTIATE_TEST_SUITE_P(Orders, GroupOrderTest,
                         ::testing::Values(OrderCase{"FirstMemberFirst", 0, {"A"}, {"A", "B", "Group"}},
                                           OrderCase{"SecondMemberFirst", 1, {}, {"A", "Group"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(JunkZoneTest, NestedGroupsPassCleanUpwards) {
  ZoneWorld w;
  auto& a = w.AddSingle("A");
  auto& inner = w.AddGroup("Inner", {&a});
  auto& outer = w.AddGroup("Outer", {&inner});
  w.Listen(outer);
  // One query at the top reaches A through the inner group, so the whole chain remembers "dirty"
  // and can raise upwards without a frame in between.
  EXPECT_FALSE(outer.IsClean());
  ZoneWorld::JunkOf(a).Damage(10.f);
  EXPECT_EQ(w.raised, std::vector<std::string>{"Outer"});
}

TEST(JunkZoneTest, ZoneWithoutJunkIsLoggedAndNeverClean) {
  ZoneWorld w;
  // Set up before the zone exists, so the message is caught whether adding the zone or querying it
  // writes the line.
  LogCapture log;
  GameObject& object = w.scene.CreateObject("Lonely");
  auto& zone = object.AddComponent<SingleJunkZone>();
  EXPECT_FALSE(zone.IsClean());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "SingleJunkZone \"Lonely\" has no Junk on its object; it never becomes clean"));
}

// A member destroyed before its group is skipped when the group goes (under the sanitizers,
// a use of the destroyed member would fail the run); the member still there is let go: it
// no longer calls the group, and clearing it afterwards raises nothing.
TEST(JunkZoneTest, DestroyedMemberIsLetGoWhenTheGroupGoesLater) {
  ZoneWorld w;
  auto& a = w.AddSingle("A");
  auto& b = w.AddSingle("B");
  auto& group = w.AddGroup("Group", {&a, &b});
  // No test listener is on b yet, so the single subscription counted here is the group's own.
  ASSERT_EQ(b.BecameClean.Count(), 1u) << "the group listens to its member";
  w.scene.Destroy(a.gameObject());
  w.scene.Frame(0.1f);
  w.scene.Destroy(group.gameObject());
  w.scene.Frame(0.1f);
  EXPECT_EQ(b.BecameClean.Count(), 0u) << "the group still listens to the member that stayed";
  w.Listen(b);
  // Makes b remember "dirty". Without this query the hit below would raise nothing, even for the
  // test's own listener.
  EXPECT_FALSE(b.IsClean());
  ZoneWorld::JunkOf(b).Damage(10.f);
  EXPECT_EQ(w.raised, std::vector<std::string>{"B"});
}

// ---- distance finder --------------------------------------------------------------------

class FinderTest : public ::testing::Test {
 protected:
  // The group sits at the origin under a parent scaled by 2 in x, so its distance of 5 reaches 10
  // in the world. Near and Boundary are within that, Beyond misses by 0.01, and Inactive is close
  // enough but switched off.
  FinderTest() {
    parent = &w.scene.CreateObject("Scaled");
    parent->transform().SetLocalScale(glm::vec3(2.f, 1.f, 1.f));
    group = &w.AddGroup("Group", {}, parent);
    group->distanceFinder.distance = 5.f;
    near = &w.AddSingle("Near", {3.f, 0.f, 4.f});        // 5 away
    boundary = &w.AddSingle("Boundary", {0.f, 0.f, 10.f});  // exactly 10 away
    beyond = &w.AddSingle("Beyond", {10.01f, 0.f, 0.f});
    inactive = &w.AddSingle("Inactive", {1.f, 0.f, 0.f});
    inactive->gameObject().SetActive(false);
    // At the origin, but groups are never found; its own gizmos stay off.
    w.AddGroup("Other group", {}).distanceFinder.drawGizmos = false;
  }
  // The pointers below refer to objects living in this world's scene, so a test that destroys one
  // must not use its pointer afterwards.
  ZoneWorld w;
  GameObject* parent = nullptr;
  GroupJunkZone* group = nullptr;
  SingleJunkZone* near = nullptr;
  SingleJunkZone* boundary = nullptr;
  SingleJunkZone* beyond = nullptr;
  SingleJunkZone* inactive = nullptr;
};

TEST_F(FinderTest, RangeScalesWithWorldScaleXAndIncludesTheBoundary) {
  const std::vector<JunkZone*> found = group->distanceFinder.GetZonesInRange(group->transform());
  EXPECT_EQ(found, (std::vector<JunkZone*>{near, boundary}));

  // The range shrinks to 5 x 1 = 5: Near, exactly 5 away, stays in and Boundary drops out. If y or
  // z counted, the range would still be 10.
  parent->transform().SetLocalScale(glm::vec3(1.f, 2.f, 2.f));  // only x counts
  EXPECT_EQ(group->distanceFinder.GetZonesInRange(group->transform()), std::vector<JunkZone*>{near});
}

TEST_F(FinderTest, FillKeepsMembersAndAddsOnlyNewOnesRefillDropsTheOutOfRange) {
  // Beyond is out of range and Boundary is already a member, so filling may only append Near, and
  // a second fill changes nothing. Refilling rebuilds the list in the finder's own order.
  group->zones = {beyond, boundary};
  group->FillByDistance();
  EXPECT_EQ(group->zones, (std::vector<JunkZone*>{beyond, boundary, near}));
  group->FillByDistance();
  EXPECT_EQ(group->zones, (std::vector<JunkZone*>{beyond, boundary, near}));

  group->RefillByDistance();
  EXPECT_EQ(group->zones, (std::vector<JunkZone*>{near, boundary}));
}

TEST_F(FinderTest, DebugViewShowsMembersRedCandidatesBlueAndTheScaledRadius) {
  group->zones = {beyond, near};
  DebugDraw& draw = w.scene.System<DebugDraw>();
  w.scene.Frame(0.02f);
  EXPECT_TRUE(draw.empty());  // off by default

  draw.SetEnabled(true);
  w.scene.Frame(0.02f);
  // Two red lines come first, in member order, Beyond included although it is out of range. Near
  // is in range too but already a member, so Boundary alone gets a blue line.
  ASSERT_EQ(draw.lines().size(), 3u);
  EXPECT_EQ(draw.lines()[0].to, beyond->transform().position());
  EXPECT_EQ(draw.lines()[1].to, near->transform().position());
  EXPECT_EQ(draw.lines()[0].color, Color::Red());
  EXPECT_EQ(draw.lines()[1].color, Color::Red());
  EXPECT_EQ(draw.lines()[2].to, boundary->transform().position());
  EXPECT_EQ(draw.lines()[2].color, Color(0.f, 0.f, 1.f));
  ASSERT_EQ(draw.spheres().size(), 1u);
  // 5 x the world scale of 2. The only sphere is this group's, since the other group's gizmos are
  // off.
  EXPECT_FLOAT_EQ(draw.spheres()[0].radius, 10.f);

  group->distanceFinder.drawGizmos = false;
  w.scene.Frame(0.02f);
  EXPECT_TRUE(draw.empty());
}

TEST_F(FinderTest, DebugViewFollowsZonesSwitchedOnAddedAndDestroyedBetweenFrames) {
  // The view keeps the scene's zones between frames; it must still show what is there now.
  DebugDraw& draw = w.scene.System<DebugDraw>();
  draw.SetEnabled(true);
  // Reads the lines afresh at each call, so it reports the latest frame.
  const auto targets = [&] {
    std::vector<glm::vec3> to;
    for (const auto& line : draw.lines()) to.push_back(line.to);
    return to;
  };
  w.scene.Frame(0.02f);
  const glm::vec3 nearAt = near->transform().position();
  const glm::vec3 boundaryAt = boundary->transform().position();
  EXPECT_EQ(targets(), (std::vector<glm::vec3>{nearAt, boundaryAt}));

  inactive->gameObject().SetActive(true);
  w.scene.Frame(0.02f);
  EXPECT_EQ(targets().size(), 3u);

  // One zone leaves and one arrives between the same two frames, so the count stays at three and
  // only the positions show whether the view noticed.
  near->gameObject().SetActive(false);
  SingleJunkZone* late = &w.AddSingle("Late", {0.f, 0.f, 2.f});
  w.scene.Frame(0.02f);
  EXPECT_EQ(targets(), (std::vector<glm::vec3>{boundaryAt, inactive->transform().position(), late->transform().position()}));

  w.scene.Destroy(late->gameObject());
  w.scene.Destroy(inactive->gameObject());
  w.scene.Frame(0.02f);  // under the sanitizers: no use of the destroyed zones
  w.scene.Frame(0.02f);
  // Near is still switched off from the step above, which leaves Boundary alone.
  EXPECT_EQ(targets(), std::vector<glm::vec3>{boundaryAt});
}

// ---- grown props ------------------------------------------------------------------------

class GrownPropTest : public ::testing::Test {
 protected:
  // A zone with two decorations of authored scales, and the prop on them.
  AutoGrownProp& AddProp(JunkZone& zone) {
    GameObject& decorations = w.scene.CreateObject("Decorations");
    // Scales are set before the prop is added, because these are the sizes it has to bring its
    // targets back to. The bush's uneven scale would expose growth towards a single uniform size.
    flower = &w.scene.CreateObject("Flower", &decorations).transform();
    flower->SetLocalScale(glm::vec3(2.f));
    bush = &w.scene.CreateObject("Bush", &decorations).transform();
    bush->SetLocalScale(glm::vec3(0.5f, 1.f, 1.5f));
    w.scene.SuspendLifecycle();
    auto& prop = decorations.AddComponent<AutoGrownProp>();
    prop.junkZone = &zone;
    prop.targets = {flower, bush};
    prop.duration = 1.f;
    w.scene.ResumeLifecycle();
    return prop;
  }
  ZoneWorld w;
  Transform* flower = nullptr;
  Transform* bush = nullptr;
};

TEST_F(GrownPropTest, ZoneClearedBeforeThePropRunsShowsFullScaleAtOnceAndRaisesNothing) {
  auto& zone = w.AddSingle("A");
  w.Listen(zone);
  ZoneWorld::JunkOf(zone).Damage(10.f);  // cleared as a restored save leaves it: nobody asked yet
  AddProp(zone);
  // A frame of 0.01 s is far short of the 1 s duration, so full scale here cannot come from
  // growing.
  w.scene.Frame(0.01f);

  EXPECT_TRUE(flower->gameObject().activeSelf());
  EXPECT_TRUE(bush->gameObject().activeSelf());
  EXPECT_EQ(flower->localScale(), glm::vec3(2.f));
  EXPECT_EQ(bush->localScale(), glm::vec3(0.5f, 1.f, 1.5f));
  EXPECT_TRUE(w.raised.empty());
}

TEST_F(GrownPropTest, DirtyZoneHidesTargetsUntilCleanThenGrowsThemFromZero) {
  auto& zone = w.AddSingle("A");
  AddProp(zone);
  // In this frame the prop asks the zone, which then remembers "dirty"; otherwise the clearing hit
  // would raise nothing and the prop would not hear of it.
  w.scene.Frame(0.01f);
  EXPECT_FALSE(flower->gameObject().activeSelf());
  EXPECT_FALSE(bush->gameObject().activeSelf());

  ZoneWorld::JunkOf(zone).Damage(10.f);
  // No frame has run since the hit: the target is switched on and set to zero scale within the
  // Damage call.
  EXPECT_TRUE(flower->gameObject().activeSelf());
  EXPECT_EQ(flower->localScale(), glm::vec3(0.f));
  w.scene.Frame(0.5f);
  EXPECT_GT(flower->localScale().x, 0.f);
  EXPECT_LT(flower->localScale().x, 2.f);
  // Together with the 0.5 s above this steps 1.3 s, past the duration, and growth must end on
  // exactly the authored scale.
  for (int i = 0; i < 4; ++i) w.scene.Frame(0.2f);
  EXPECT_EQ(flower->localScale(), glm::vec3(2.f));
  EXPECT_EQ(bush->localScale(), glm::vec3(0.5f, 1.f, 1.5f));
}

}  // namespace
}  // namespace shelter::game
