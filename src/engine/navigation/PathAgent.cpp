/*
 * Walks an object along a route of graph node indices and then on to the exact destination.
 * Setting a destination merely marks the route dirty; the next Update that finds a graph searches
 * and moves in the same call. A found route is kept until the destination changes, the graph is
 * swapped or rescanned, or a node still ahead closes. Arrival is measured on the ground plane,
 * ignoring height.
 */
#include "engine/navigation/PathAgent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/navigation/Pathfinding.h"
#include "engine/navigation/PointGraph.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace shelter {
namespace {

// A destination that moves less than this is the same destination.
constexpr float kSameDestination = 1e-3f;

float FlatDistance(const glm::vec3& a, const glm::vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

}  // namespace

void PathAgent::SetDestination(const glm::vec3& destination) {
  // Compared with the stored destination, not the last request, so slow drift adds up: steps of
  // 0.0004 are ignored twice and accepted on the third call, at 0.0012.
  if (hasDestination_ && glm::distance(destination, destination_) < kSameDestination) return;
  destination_ = destination;
  hasDestination_ = true;
  dirty_ = true;
  // Refreshed here so that a caller asking before the next Update does not get the answer for the
  // old destination.
  reached_ = FlatDistance(transform().position(), destination_) <= reachDistance;
}

PointGraph* PathAgent::Graph() {
  auto* pathfinding = scene().FindSystem<Pathfinding>();
  PointGraph* graph = pathfinding ? pathfinding->FirstGraph() : nullptr;
  // The route holds node indices, which belong to one scan of one graph; a change of either forces
  // a new search.
  if (graph != graph_ || (graph && graph->scanCount() != graphScan_)) {
    graph_ = graph;
    graphScan_ = graph ? graph->scanCount() : 0;
    dirty_ = true;
    if (graph) path_.reserve(static_cast<std::size_t>(graph->NodeCount()));
  }
  return graph;
}

bool PathAgent::PathStillOpen() const {
  // The node the agent set out from may be closed: it is behind it.
  for (std::size_t i = std::max<std::size_t>(next_, 1); i < path_.size(); ++i)
    if (!graph_->IsWalkable(path_[i])) return false;
  return true;
}

void PathAgent::Repath(PointGraph& graph) {
  ++searches_;
  dirty_ = false;
  graphVersion_ = graph.walkableVersion();
  next_ = 0;
  const int start = graph.NearestNode(transform().position());
  const int goal = graph.NearestNode(destination_);
  hasPath_ = graph.FindPath(start, goal, path_);
  // Starting between the first two nodes, head straight for the second.
  if (hasPath_ && path_.size() >= 2) {
    const glm::vec3 here = transform().position();
    const glm::vec3& first = graph.NodePosition(path_[0]);
    const glm::vec3& second = graph.NodePosition(path_[1]);
    // With nodes at 0 and 10 and the agent at 4, the second node is 6 away, within the 10 between
    // them, so the agent does not walk back to 0 first.
    if (glm::distance(here, second) <= glm::distance(first, second)) next_ = 1;
  }
}

void PathAgent::Update() {
  if (!hasDestination_) return;
  PointGraph* graph = Graph();
  if (!graph) return;
  if (!dirty_ && graph->walkableVersion() != graphVersion_) {
    // An open route survives a change elsewhere by taking over the new version. Without a route,
    // any change is worth a search, as it may have opened a way.
    if (hasPath_ && PathStillOpen())
      graphVersion_ = graph->walkableVersion();
    else
      dirty_ = true;
  }
  if (dirty_) Repath(*graph);
  reached_ = FlatDistance(transform().position(), destination_) <= reachDistance;
  if (reached_ || !hasPath_) return;
  Move(*graph, scene().time().deltaTime());
}

void PathAgent::Move(PointGraph& graph, float dt) {
  Transform& t = transform();
  glm::vec3 position = t.position();
  // Distance left for this frame, spent across waypoints: at speed 4 and dt 0.5 it is 2, so a
  // waypoint 0.5 away leaves 1.5 for the next leg.
  float budget = maxSpeed * dt;
  glm::vec3 heading{0.f};
  while (budget > 0.f) {
    const bool last = next_ >= path_.size();
    const glm::vec3 waypoint = last ? destination_ : graph.NodePosition(path_[next_]);
    const glm::vec3 to = waypoint - position;
    const float length = glm::length(to);
    if (length > 1e-6f) heading = to / length;
    if (length > budget) {
      position += heading * budget;
      break;
    }
    position = waypoint;
    budget -= length;
    if (last) break;
    ++next_;
    // Close enough to the end: stop where the destination counts as reached.
    if (FlatDistance(position, destination_) <= reachDistance) break;
  }
  reached_ = FlatDistance(position, destination_) <= reachDistance;
  // One transform write a frame: each write marks the whole model below as moved.
  const glm::vec3 flat(heading.x, 0.f, heading.z);
  // Without a horizontal heading there is no direction to face, and normalizing would divide by
  // almost zero; the rotation stays.
  if (glm::dot(flat, flat) < 1e-8f) {
    t.SetPosition(position);
    return;
  }
  const glm::quat facing = glm::quatLookAtLH(glm::normalize(flat), glm::vec3(0, 1, 0));
  const glm::quat current = t.rotation();
  const float angle = glm::degrees(glm::angle(glm::normalize(glm::inverse(current) * facing)));
  if (angle < 0.01f) {
    t.SetPosition(position);
    return;
  }
  const float step = rotationSpeed * dt;
  const bool turnAtOnce = rotationSpeed <= 0.f || angle <= step;
  // The slerp fraction caps the turn: 360 degrees a second over 0.02 s allows 7.2, so a 72 degree
  // turn advances by 0.1. A speed of zero or less turns at once.
  t.SetPositionAndRotation(position, turnAtOnce ? facing : glm::slerp(current, facing, step / angle));
}

}  // namespace shelter
