// World values are brought up to date when read, and marking a transform whose world values
// nobody has read since its last mark stops at once. These tests read after runs of edits
// with no read in between, and check the answers against matrices multiplied out from the
// local values, the versions readers compare, and the watchers a cut-short mark must still
// reach.
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include <functional>
#include <string>
#include <vector>

namespace shelter {
namespace {

// The world matrix as the product of every ancestor's translation * rotation * scale.
glm::mat4 Expected(const Transform& t) {
  glm::mat4 m(1.f);
  for (const Transform* o = &t; o; o = o->parent())
    m = glm::translate(glm::mat4(1.f), o->localPosition()) * glm::toMat4(o->localRotation()) *
        glm::scale(glm::mat4(1.f), o->localScale()) * m;
  return m;
}

void ExpectWorld(const Transform& t, const std::string& step) {
  const glm::mat4 expected = Expected(t);
  const glm::mat4& got = t.localToWorldMatrix();
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) EXPECT_NEAR(got[c][r], expected[c][r], 1e-4f) << step << " [" << c << "][" << r << "]";
  glm::quat rotation(1.f, 0.f, 0.f, 0.f);
  glm::vec3 scale(1.f);
  for (const Transform* o = &t; o; o = o->parent()) {
    rotation = o->localRotation() * rotation;
    scale *= o->localScale();
  }
  EXPECT_NEAR(std::abs(glm::dot(t.rotation(), glm::normalize(rotation))), 1.f, 1e-5f) << step;
  EXPECT_NEAR(glm::length(t.lossyScale() - scale), 0.f, 1e-4f) << step;
}

class CountingWatcher final : public TransformWatcher {
 public:
  void WorldPoseChanged(Transform&) override { ++told; }
  int told = 0;
};

class TransformTest : public ::testing::Test {
 protected:
  TransformTest()
      : top(scene.CreateObject("Top").transform()),
        pivot(scene.CreateObject("Pivot", &top.gameObject()).transform()),
        leaf(scene.CreateObject("Leaf", &pivot.gameObject()).transform()),
        other(scene.CreateObject("Other").transform()) {
    top.SetLocalPosition({5.f, 0.f, -2.f});
    pivot.SetLocalPosition({0.f, 1.f, 0.f});
    leaf.SetLocalPosition({0.5f, 0.f, 0.25f});
    other.SetLocalPosition({-3.f, 2.f, 1.f});
    other.SetLocalEulerAngles({0.f, 45.f, 0.f});
  }

  Application app;
  Scene scene{app};
  Transform& top;
  Transform& pivot;
  Transform& leaf;
  Transform& other;
};

TEST_F(TransformTest, WorldValuesFollowRunsOfEditsReadOnlyAtTheEnd) {
  struct Step {
    const char* name;
    std::function<void()> edit;
  };
  const std::vector<Step> steps = {
      {"parent moves twice", [&] { pivot.SetLocalPosition({1.f, 2.f, 3.f}); pivot.SetLocalPosition({0.f, 3.f, 1.f}); }},
      {"top turns, then the pivot scales",
       [&] {
         top.SetLocalEulerAngles({0.f, 90.f, 0.f});
         pivot.SetLocalScale({2.f, 0.5f, 1.f});
       }},
      {"pivot scales again and turns", [&] { pivot.SetLocalScale({0.15f, 0.15f, 0.15f}); pivot.SetLocalEulerAngles({10.f, 0.f, 30.f}); }},
      {"leaf moves to another parent keeping its pose", [&] { leaf.SetParent(&other, true); }},
      {"the old parent moves; the new one turns",
       [&] {
         pivot.SetLocalPosition({9.f, 9.f, 9.f});
         other.SetLocalEulerAngles({0.f, -30.f, 5.f});
       }},
      {"leaf back under the pivot, keeping its local values", [&] { leaf.SetParent(&pivot, false); }},
      {"world setters under a turned, scaled parent",
       [&] {
         leaf.SetPosition({1.f, 1.f, 1.f});
         leaf.SetRotation(EulerToQuat({0.f, 20.f, 0.f}));
         top.SetLocalScale({3.f, 3.f, 3.f});
       }},
  };
  for (const Step& step : steps) {
    step.edit();
    for (const Transform* t : {&leaf, &pivot, &top, &other}) ExpectWorld(*t, step.name);
  }
  // Keeping its pose across the move and back: the world setters put it where asked.
  top.SetLocalScale({1.f, 1.f, 1.f});
  leaf.SetPosition({2.f, -1.f, 4.f});
  EXPECT_NEAR(glm::length(leaf.position() - glm::vec3(2.f, -1.f, 4.f)), 0.f, 1e-4f);
}

TEST_F(TransformTest, VersionMovesWithEveryChangeSeenThroughAnyAncestor) {
  // Read only the version between edits: a reader that keeps a version and compares it
  // later must see each change, also when the ancestors were marked again unread.
  const std::vector<std::pair<const char*, std::function<void()>>> edits = {
      {"top moves", [&] { top.SetLocalPosition({1.f, 0.f, 0.f}); }},
      {"top moves again", [&] { top.SetLocalPosition({2.f, 0.f, 0.f}); }},
      {"pivot scales twice", [&] { pivot.SetLocalScale({2.f, 2.f, 2.f}); pivot.SetLocalScale({3.f, 3.f, 3.f}); }},
      {"pivot moves under another parent", [&] { pivot.SetParent(&other, false); }},
      {"the new parent turns", [&] { other.SetLocalEulerAngles({0.f, 10.f, 0.f}); }},
  };
  std::uint64_t before = leaf.worldVersion();
  for (const auto& [name, edit] : edits) {
    edit();
    const std::uint64_t after = leaf.worldVersion();
    EXPECT_GT(after, before) << name;
    before = after;
  }
  ExpectWorld(leaf, "after the edits");
  // An edit elsewhere leaves it alone.
  const std::uint64_t steady = leaf.worldVersion();
  top.SetLocalPosition({7.f, 7.f, 7.f});
  EXPECT_EQ(leaf.worldVersion(), steady);
}

TEST_F(TransformTest, WatchersBelowUnreadTransformsAreToldOfEveryMove) {
  // The pivot is marked and nobody reads it; then a watcher starts watching the leaf. A
  // later move of the pivot must not stop short of it.
  pivot.SetLocalPosition({0.f, 2.f, 0.f});
  CountingWatcher watcher;
  leaf.AddWatcher(watcher);
  pivot.SetLocalPosition({0.f, 3.f, 0.f});
  top.SetLocalPosition({0.f, 0.f, 1.f});
  EXPECT_EQ(watcher.told, 2);

  // A watched transform moved under an unread, unwatched one: the new parent's moves reach it.
  Transform& unread = scene.CreateObject("Unread").transform();
  unread.SetLocalPosition({1.f, 0.f, 0.f});
  Transform& watched = scene.CreateObject("Watched").transform();
  CountingWatcher second;
  watched.AddWatcher(second);
  watched.SetParent(&unread, false);
  const int afterMove = second.told;
  EXPECT_GE(afterMove, 1);
  unread.SetLocalPosition({2.f, 0.f, 0.f});
  unread.SetLocalPosition({3.f, 0.f, 0.f});
  EXPECT_EQ(second.told, afterMove + 2);
  EXPECT_NEAR(watched.position().x, 3.f, 1e-6f);
  Transform::RemoveWatcher(watcher);
  Transform::RemoveWatcher(second);
}

TEST_F(TransformTest, AWatcherNotFollowingAncestorsHearsOnlyOfItsOwnTransform) {
  CountingWatcher own;
  own.SetFollowsAncestors(false);
  leaf.AddWatcher(own);
  CountingWatcher following;
  Transform& sibling = scene.CreateObject("Sibling", &pivot.gameObject()).transform();
  sibling.AddWatcher(following);

  struct Step {
    const char* edit;
    std::function<void()> apply;
    bool ownTold;
    bool followingTold;
  };
  const std::vector<Step> steps = {
      {"the pivot moves", [&] { pivot.SetLocalPosition({0.f, 5.f, 0.f}); }, false, true},
      {"the top turns", [&] { top.SetLocalEulerAngles({0.f, 30.f, 0.f}); }, false, true},
      {"the leaf itself moves", [&] { leaf.SetLocalPosition({1.f, 0.f, 0.f}); }, true, false},
      {"the leaf scales, still unread", [&] { leaf.SetLocalScale({2.f, 2.f, 2.f}); }, true, false},
      {"the leaf changes parent", [&] { leaf.SetParent(&other, true); }, true, false},
      {"its new parent moves", [&] { other.SetLocalPosition({0.f, 0.f, 9.f}); }, false, false},
      {"it follows again; its parent moves",
       [&] {
         own.SetFollowsAncestors(true);
         other.SetLocalPosition({0.f, 1.f, 9.f});
       },
       true, false},
      {"the sibling stops following; the pivot moves",
       [&] {
         following.SetFollowsAncestors(false);
         pivot.SetLocalPosition({0.f, 6.f, 0.f});
       },
       false, false},
      {"the sibling follows again; the top moves", [&] {
         following.SetFollowsAncestors(true);
         top.SetLocalPosition({1.f, 1.f, 1.f});
       },
       false, true},
  };
  for (const Step& step : steps) {
    const int ownBefore = own.told;
    const int followingBefore = following.told;
    step.apply();
    EXPECT_EQ(own.told > ownBefore, step.ownTold) << step.edit;
    EXPECT_EQ(following.told > followingBefore, step.followingTold) << step.edit;
  }
  // Not told is not stale: the world values are right when read.
  ExpectWorld(leaf, "after the steps");
  ExpectWorld(sibling, "after the steps");
  Transform::RemoveWatcher(own);
  Transform::RemoveWatcher(following);
}

TEST_F(TransformTest, DestroyedWatchedObjectsNoLongerKeepMarksWalking) {
  // A watched child goes away with its object; the watcher left on its sibling still hears
  // of every move, and the world values stay right.
  CountingWatcher gone;
  Transform& doomed = scene.CreateObject("Doomed", &pivot.gameObject()).transform();
  doomed.AddWatcher(gone);
  CountingWatcher stays;
  leaf.AddWatcher(stays);
  scene.DestroyImmediate(doomed.gameObject());
  pivot.SetLocalPosition({3.f, 0.f, 0.f});
  pivot.SetLocalPosition({4.f, 0.f, 0.f});
  EXPECT_EQ(stays.told, 2);
  EXPECT_EQ(gone.told, 0);
  ExpectWorld(leaf, "after the destroy");
  Transform::RemoveWatcher(stays);
}

// Euler angles in degrees turn about Z first, then X, then Y, each about the parent's axes:
// the same as the three axis rotations multiplied in that order, for any mix of angles and
// quarter-turn cases where a sign slip in the written-out product would show.
TEST(EulerAngles, TurnAboutZThenXThenY) {
  const glm::vec3 cases[] = {{0.f, 0.f, 0.f},   {90.f, 0.f, 0.f},    {0.f, 90.f, 0.f},  {0.f, 0.f, 90.f},
                             {30.f, 45.f, 60.f}, {-20.f, 170.f, -5.f}, {359.f, 1.f, 181.f}, {0.5f, -0.25f, 3.f}};
  for (const glm::vec3& d : cases) {
    const glm::quat expected = glm::angleAxis(glm::radians(d.y), glm::vec3(0, 1, 0)) *
                               glm::angleAxis(glm::radians(d.x), glm::vec3(1, 0, 0)) *
                               glm::angleAxis(glm::radians(d.z), glm::vec3(0, 0, 1));
    const glm::quat q = EulerToQuat(d);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(q[i], expected[i], 1e-6f) << d.x << ", " << d.y << ", " << d.z;
  }
}

}  // namespace
}  // namespace shelter
