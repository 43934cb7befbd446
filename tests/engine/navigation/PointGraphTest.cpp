/*
 * Checks shortest-path search over hand-placed points and the agent that walks the result. The
 * graph fixture builds its nodes from child objects and scans them, and the agent fixture adds a
 * walker standing on A. Walkable flags tie the two together: closing a node changes the routes the
 * graph gives, and the agent searches again when the change concerns its path. The agent walks
 * only while scene.Frame is called, so results depend on the frames a test runs.
 */
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/navigation/PathAgent.h"
#include "engine/navigation/Pathfinding.h"
#include "engine/navigation/PointGraph.h"
#include "engine/render/DebugDraw.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <string>
#include <utility>
#include <vector>

namespace shelter::test {
namespace {

// A small map:      B(1,0,1)
//                 /          \
//   A(0,0,0) ----              ---- D(2,0,0) ---- E(4,0,0)
//                 \          /
//                   C(1,0,-3)
// plus F(10,0,10), joined to nothing.
class PointGraphTest : public ::testing::Test {
 protected:
  PointGraphTest() {
    GameObject& holder = scene.CreateObject("Graph");
    GameObject& points = scene.CreateObject("Points");
    const std::vector<std::pair<std::string, glm::vec3>> layout = {
        {"A", {0, 0, 0}}, {"B", {1, 0, 1}}, {"C", {1, 0, -3}}, {"D", {2, 0, 0}}, {"E", {4, 0, 0}}, {"F", {10, 0, 10}}};
    for (const auto& [name, position] : layout) scene.CreateObject(name, &points).transform().SetPosition(position);
    graph = &holder.AddComponent<PointGraph>();
    graph->root = &points;
    auto at = [&](const char* name) { return points.Find(name); };
    graph->connections = {{at("A"), at("B")}, {at("A"), at("C")}, {at("B"), at("D")}, {at("C"), at("D")}, {at("D"), at("E")}};
    graph->Scan();  // it woke when added, before its fields were set
    scene.Frame(0.f);
  }

  // The lookup result is dereferenced unchecked, so the name has to be one of the six in the
  // layout.
  int Node(const char* name) { return graph->FindNode(*scene.Find(std::string("Points/") + name)); }

  // Joins the names of all nodes on the path, both ends included, so the way from A to E reads
  // ABDE. One-letter names keep the result unambiguous.
  std::string PathNames(const char* from, const char* to) {
    std::vector<int> path;
    if (!graph->FindPath(Node(from), Node(to), path)) return "none";
    std::string names;
    for (int node : path) names += graph->NodeObject(node).name();
    return names;
  }

  Application app;
  Scene scene{app};
  PointGraph* graph = nullptr;
};

TEST_F(PointGraphTest, NodesComeFromTheRootsChildrenAndConnectionsRunBothWays) {
  ASSERT_EQ(graph->NodeCount(), 6);
  EXPECT_EQ(scene.System<Pathfinding>().FirstGraph(), graph);
  std::vector<std::string> aroundD;
  for (int n : graph->Neighbours(Node("D"))) aroundD.push_back(graph->NodeObject(n).name());
  EXPECT_EQ(aroundD, (std::vector<std::string>{"B", "C", "E"}));  // in the order authored
  // The point lies about 0.63 from E and 1.41 from D.
  EXPECT_EQ(graph->NearestNode({3.4f, 0, 0.2f}), Node("E"));
}

TEST_F(PointGraphTest, PathsAreShortestAndAvoidNodesThatAreNotWalkable) {
  struct Case {
    std::vector<const char*> closed;
    const char* from;
    const char* to;
    std::string expected;
  };
  // Both ways from A to D take two steps, so length decides: by B it is 1.41 + 1.41 = 2.83, by C
  // it is 3.16 + 3.16 = 6.32.
  const std::vector<Case> cases = {
      {{}, "A", "E", "ABDE"},
      {{}, "E", "A", "EDBA"},
      {{"B"}, "A", "E", "ACDE"},       // the long way round
      {{"B", "C"}, "A", "E", "none"},  // cut off
      {{"E"}, "A", "E", "none"},       // a closed goal is never reached
      {{"A"}, "A", "E", "ABDE"},       // one may leave a closed node one stands on
      {{}, "A", "F", "none"},          // not joined
      {{}, "D", "D", "D"},
  };
  for (const Case& c : cases) {
    // Flags stay on the graph between cases, so all are opened first. Otherwise the B closed in
    // one case would still be closed in the next.
    for (int n = 0; n < graph->NodeCount(); ++n) graph->SetWalkable(n, true);
    for (const char* name : c.closed) graph->SetWalkable(Node(name), false);
    EXPECT_EQ(PathNames(c.from, c.to), c.expected) << c.from << " -> " << c.to << ", closed " << c.closed.size();
  }
}

TEST_F(PointGraphTest, WalkableVersionChangesOnlyWithAFlag) {
  const auto before = graph->walkableVersion();
  graph->SetWalkable(Node("B"), true);  // already walkable
  EXPECT_EQ(graph->walkableVersion(), before);
  graph->SetWalkable(Node("B"), false);
  EXPECT_NE(graph->walkableVersion(), before);
}

TEST_F(PointGraphTest, TheDebugViewShowsEveryNodeAndConnectionColouredByWalkability) {
  auto& draw = scene.System<DebugDraw>();
  draw.SetEnabled(true);
  graph->SetWalkable(Node("B"), false);
  // No scene frame runs in this test, so the drawing steps are called by hand.
  draw.BeginFrame();
  draw.CollectSources();
  EXPECT_EQ(draw.spheres().size(), 6u);
  ASSERT_EQ(draw.lines().size(), 5u);
  int closed = 0;
  // A line counts as closed when its red exceeds its green, which leaves the exact colours free.
  // The comparison adds 0 or 1.
  for (const auto& line : draw.lines()) closed += line.color.r > line.color.g;
  EXPECT_EQ(closed, 2);  // A-B and B-D
}

class PathAgentTest : public PointGraphTest {
 protected:
  // The base constructor has already run, so the graph is scanned before the agent is added.
  PathAgentTest() {
    GameObject& walker = scene.CreateObject("Walker");
    walker.transform().SetPosition({0, 0, 0});
    agent = &walker.AddComponent<PathAgent>();
    agent->maxSpeed = 2.f;
    agent->reachDistance = 0.1f;
  }

  // Summing dt gathers rounding error, and the small margin keeps it from causing an extra frame:
  // 0.1 s at 0.02 s gives exactly five.
  void Run(float seconds, float dt = 0.02f) {
    for (float t = 0.f; t < seconds - 1e-4f; t += dt) scene.Frame(dt);
  }
  glm::vec3 Position() const { return agent->transform().position(); }

  PathAgent* agent = nullptr;
};

TEST_F(PathAgentTest, WalksThePathAtItsSpeedAndReportsTheDestinationReached) {
  agent->SetDestination(graph->NodePosition(Node("E")));
  EXPECT_FALSE(agent->reachedDestination());
  Run(1.f);
  // Two units along A-B-D by now: past B, not yet at D.
  const float walked = glm::distance(glm::vec3(0, 0, 0), glm::vec3(1, 0, 1)) + glm::distance(glm::vec3(1, 0, 1), Position());
  // A to B takes 1.41 of the two units, which leaves about 0.59 on the way to D. One frame moves
  // the agent 0.04, so the tolerance allows for little more than a single step.
  EXPECT_NEAR(walked, 2.f, 0.05f);
  EXPECT_FALSE(agent->reachedDestination());
  // The whole path is 4.83 units long, about 2.4 s at this speed, so three seconds in all are
  // enough to arrive.
  Run(2.f);
  EXPECT_TRUE(agent->reachedDestination());
  EXPECT_LE(glm::distance(Position(), glm::vec3(4, 0, 0)), 0.1f + 1e-4f);
  EXPECT_GT(agent->transform().forward().x, 0.99f);  // facing the way it went
}

TEST_F(PathAgentTest, SearchesOnlyWhenTheDestinationOrAWalkableFlagOnItsPathChanges) {
  const glm::vec3 e = graph->NodePosition(Node("E"));
  for (int i = 0; i < 10; ++i) {
    agent->SetDestination(e);  // every frame, as followers do
    scene.Frame(0.02f);
  }
  EXPECT_EQ(agent->searchCount(), 1u);

  graph->SetWalkable(Node("F"), false);  // nowhere near its path
  Run(0.1f);
  EXPECT_EQ(agent->searchCount(), 1u);

  // After 0.3 s the agent has gone about 0.6 units and is still between A and B, so D lies ahead.
  // Every route to E leads through D, which is why the new search ends without a path.
  graph->SetWalkable(Node("D"), false);  // ahead on its path
  Run(0.1f);
  EXPECT_EQ(agent->searchCount(), 2u);
  EXPECT_FALSE(agent->hasPath());
  const glm::vec3 stuck = Position();
  Run(0.5f);
  EXPECT_EQ(Position(), stuck);  // no path: it waits

  // With no path left to compare the change against, the agent must still notice that the way has
  // opened.
  graph->SetWalkable(Node("D"), true);
  Run(0.1f);
  EXPECT_EQ(agent->searchCount(), 3u);
  EXPECT_TRUE(agent->hasPath());

  agent->SetDestination(graph->NodePosition(Node("C")));
  Run(0.02f);
  EXPECT_EQ(agent->searchCount(), 4u);
}

// Measured on the ground the goal is 0.05 away, inside the reach of 0.1. The answer is right
// before any frame has run, and the agent does not move.
TEST_F(PathAgentTest, ADestinationAlreadyWithinReachIsReachedAtOnce) {
  agent->SetDestination({0.05f, 3.f, 0.f});  // height does not count
  EXPECT_TRUE(agent->reachedDestination());
  Run(0.1f);
  EXPECT_EQ(Position(), glm::vec3(0.f));
}

}  // namespace
}  // namespace shelter::test
