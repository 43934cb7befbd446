/*
 * Checks how visitors choose, claim and leave path points, and what changes when one is sent to a
 * point by SetPoint. Each test lays out a small graph in LevelsWorld, wakes it with Begin and
 * reads Target, CurrentState and the points' visitor field after each frame or call. Random
 * choices are checked by counting many of them, or by limits that hold for any draw.
 */
#include "game/levels/LevelsTestWorld.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <map>
#include <set>

namespace shelter::game {
namespace {

using testing::LevelsWorld;

// Counts the targets a visitor picks over `choices` choices. With a reach distance larger
// than the map and no stay, it picks every other frame.
std::map<const VisitorPathPoint*, int> CountChoices(LevelsWorld& w, Visitor& v, int choices) {
  std::map<const VisitorPathPoint*, int> picked;
  const VisitorPathPoint* last = nullptr;
  // Advances on a new choice, not on a frame, so the visitor passed in must be able to keep
  // choosing.
  for (int made = 0; made < choices;) {
    w.scene.Frame(0.02f);
    const VisitorPathPoint* now = v.Target();
    if (now && now != last) {
      ++picked[now];
      ++made;
    }
    // Also stores null, so a point picked twice in a row counts twice when a frame without a
    // target lies between.
    last = now;
  }
  return picked;
}

TEST(VisitorTest, EachFreeReachablePointIsPickedWithTheSameChance) {
  LevelsWorld w;
  // A fixed seed makes the counts the same on each run.
  w.scene.random().Seed(7);
  auto& s = w.Point("S", {0, 0, 0});
  auto& a = w.Point("A", {1, 0, 0});
  auto& b = w.Point("B", {0, 0, 1});
  auto& c = w.Point("C", {-1, 0, 0});
  w.Connect(s, a);
  w.Connect(s, b);
  w.Connect(s, c);
  Visitor& v = w.MakeVisitor("V", s, 2.f, 100.f);
  v.stayDurationRange = {0.f, 0.f};
  w.Begin();

  constexpr int kChoices = 4000;
  const auto picked = CountChoices(w, v, kChoices - 1);
  ASSERT_EQ(picked.size(), 4u);  // the start point is a candidate too
  for (const auto& [point, count] : picked) {
    // A quarter each; 0.03 is more than four standard deviations of 4000 draws.
    EXPECT_NEAR(count / static_cast<double>(kChoices), 0.25, 0.03) << point->gameObject().name();
  }
}

TEST(VisitorTest, PointsOfAnUnbuiltBuildingAndBeyondItAreNeverChosenUntilItIsBuilt) {
  LevelsWorld w;
  Building& kennel = w.MakeBuilding("Kennel");
  auto& s = w.Point("S", {0, 0, 0});
  auto& free = w.Point("Free", {0, 0, 2});
  auto& gate = w.Point("Gate", {2, 0, 0}, &kennel);
  auto& beyond = w.Point("Beyond", {4, 0, 0});
  w.Connect(s, free);
  w.Connect(s, gate);
  // The sole link to Beyond, so closing the gate cuts it off although its own flag stays open.
  w.Connect(gate, beyond);
  Visitor& v = w.MakeVisitor("V", s, 2.f, 100.f);
  v.stayDurationRange = {0.f, 0.f};
  w.Begin();
  EXPECT_FALSE(gate.Walkable);
  EXPECT_TRUE(beyond.Walkable);  // walkable, but only reachable through the gate

  auto before = CountChoices(w, v, 400);
  EXPECT_EQ(before.count(&gate), 0u);
  EXPECT_EQ(before.count(&beyond), 0u);
  EXPECT_GT(before[&free], 0);

  kennel.Build();
  EXPECT_TRUE(gate.Walkable);
  // The graph node must follow the point's flag, since paths are searched on the graph.
  EXPECT_TRUE(w.graph->IsWalkable(gate.CurrentNode()));
  auto after = CountChoices(w, v, 400);
  EXPECT_GT(after[&gate], 0);
  EXPECT_GT(after[&beyond], 0);
}

TEST(VisitorTest, TwoVisitorsNeverClaimTheSamePoint) {
  LevelsWorld w;
  w.scene.random().Seed(3);
  auto& s = w.Point("S", {0, 0, 0});
  auto& a = w.Point("A", {1, 0, 0});
  auto& b = w.Point("B", {2, 0, 0});
  w.Connect(s, a);
  w.Connect(a, b);
  std::vector<Visitor*> visitors;
  for (int i = 0; i < 4; ++i) {  // one more visitor than points: someone always waits
    Visitor& v = w.MakeVisitor("V" + std::to_string(i), s, 4.f, 0.1f);
    v.stayDurationRange = {0.1f, 0.4f};
    visitors.push_back(&v);
  }
  w.Begin();
  int waitingFrames = 0;
  for (int frame = 0; frame < 1500; ++frame) {
    w.scene.Frame(0.02f);
    std::set<const VisitorPathPoint*> claimed;
    for (const Visitor* v : visitors) {
      const VisitorPathPoint* t = v->Target();
      if (!t) {
        ++waitingFrames;
        continue;
      }
      EXPECT_TRUE(claimed.insert(t).second) << "frame " << frame << ": two visitors on " << t->gameObject().name();
      // The claim is held on both sides: the visitor's target and the point's visitor must agree.
      EXPECT_EQ(t->visitor, v);
    }
  }
  // Four visitors share three points, so at least one has no target in each of the 1500 frames.
  EXPECT_GE(waitingFrames, 1500);
}

TEST(VisitorTest, StaysAreDrawnAnewWithinTheRangeForEveryPoint) {
  LevelsWorld w;
  w.scene.random().Seed(11);
  auto& s = w.Point("S", {0, 0, 0});
  auto& a = w.Point("A", {3, 0, 0});
  w.Connect(s, a);
  Visitor& v = w.MakeVisitor("V", s, 6.f, 0.1f);
  v.stayDurationRange = {2.f, 5.f};
  w.Begin();

  constexpr float dt = 0.02f;
  std::vector<float> stays;
  float staying = 0.f;
  // The cap is 12000 frames, or 240 s. Twenty stays of at most 5 s with walks of about 0.5 s need
  // some 110 s, so the cap ends the loop only when stays go wrong.
  for (int frame = 0; frame < 60 * 200 && stays.size() < 20; ++frame) {
    w.scene.Frame(dt);
    if (v.CurrentState() == Visitor::State::Staying) {
      staying += dt;
    } else if (staying > 0.f) {
      // A stay is recorded once the visitor has left the state, so one still running when the loop
      // ends is not counted.
      stays.push_back(staying);
      staying = 0.f;
    }
  }
  ASSERT_GE(stays.size(), 20u);
  float shortest = 10.f, longest = 0.f;
  for (float stay : stays) {
    // Stays are measured in whole frames, hence the slack of one frame below the range and two
    // above.
    EXPECT_GE(stay, 2.f - dt);
    EXPECT_LE(stay, 5.f + 2 * dt);
    shortest = std::min(shortest, stay);
    longest = std::max(longest, stay);
  }
  EXPECT_GT(longest - shortest, 1.f);  // drawn, not fixed
}

TEST(VisitorTest, AVisitorSentToAnUnbuiltPointOpensItWalksThereAndStaysForGood) {
  LevelsWorld w;
  Building& stage = w.MakeBuilding("Stage");
  auto& s = w.Point("S", {0, 0, 0});
  auto& a = w.Point("A", {0, 0, 2});
  auto& final = w.Point("Final", {3, 0, 0}, &stage);
  w.Connect(s, a);
  w.Connect(s, final);
  Visitor& v = w.MakeVisitor("V", s, 2.f, 0.1f);
  v.stayDurationRange = {0.5f, 0.5f};
  w.Begin();
  w.Run(0.25f);
  ASSERT_FALSE(final.Walkable);

  // The visitor must hold a claim at this moment, or finding both points free afterwards would
  // prove nothing.
  ASSERT_NE(v.Target(), nullptr);
  v.SetSpeed(v.Speed() * 5.f);
  v.SetPoint(&final);
  EXPECT_EQ(s.visitor, nullptr);  // the claim it had is given up
  EXPECT_EQ(a.visitor, nullptr);
  EXPECT_TRUE(final.Walkable);
  EXPECT_EQ(final.visitor, nullptr);  // sent, not claimed
  EXPECT_FLOAT_EQ(v.Speed(), 10.f);
  // The 3 units to the final point take about 0.3 s at speed 10, so 3 s is ample.
  w.Run(3.f);
  EXPECT_EQ(v.CurrentState(), Visitor::State::Settled);
  EXPECT_LE(glm::distance(v.transform().position(), final.transform().position()), 0.1f + 1e-4f);
  // Ten times the stay of 0.5 s: a visitor still choosing for itself would have moved on by now.
  w.Run(5.f);
  EXPECT_EQ(v.Target(), nullptr);
  EXPECT_LE(glm::distance(v.transform().position(), final.transform().position()), 0.1f + 1e-4f);
}

TEST(VisitorTest, SetStartPointTakesTheNearestPoint) {
  LevelsWorld w;
  auto& s = w.Point("S", {0, 0, 0});
  auto& a = w.Point("A", {5, 0, 0});
  w.Connect(s, a);
  Visitor& v = w.MakeVisitor("V", s);
  w.Begin();
  // About 1.4 units from A and 4.1 from S, so the start point has to change from S to A.
  v.transform().SetPosition({4, 0, 1});
  v.SetStartPoint();
  EXPECT_EQ(v.startPoint, &a);
}

}  // namespace
}  // namespace shelter::game
