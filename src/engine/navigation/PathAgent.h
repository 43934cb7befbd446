#pragma once
// Moves its object along a path of the scene's first point graph towards a destination at
// `maxSpeed`, turning to face the way it goes, and stops once within `reachDistance` of
// the destination (measured flat, ignoring height).
//
// The path runs from the node nearest the agent to the node nearest the destination, then
// on to the destination itself. It is searched again only when the destination moves or a
// walkable flag of the graph changes in a way that matters (a node of the path closed, or
// no path was found); setting the same destination every frame costs nothing. The path's
// storage is sized once for the graph, so a frame allocates nothing.
#include "engine/core/Component.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace shelter {

class PointGraph;

class PathAgent : public Component {
 public:
  // Editor-set.
  float maxSpeed = 1.f;
  float reachDistance = 0.2f;
  // Degrees per second; 0 turns at once.
  float rotationSpeed = 720.f;

  void SetDestination(const glm::vec3& destination);
  const glm::vec3& destination() const { return destination_; }
  bool hasDestination() const { return hasDestination_; }
  // Within reachDistance of the destination.
  bool reachedDestination() const { return reached_; }
  // A path to the destination exists (false before any destination).
  bool hasPath() const { return hasPath_; }
  // Searches made so far, for tests and tools.
  std::uint64_t searchCount() const { return searches_; }
  // The nodes of the current path still ahead, next first.
  std::size_t remainingNodes() const { return hasPath_ ? path_.size() - next_ : 0; }

  void Update() override;

 private:
  PointGraph* Graph();
  bool PathStillOpen() const;
  void Repath(PointGraph& graph);
  void Move(PointGraph& graph, float dt);

  glm::vec3 destination_{0.f};
  bool hasDestination_ = false;
  bool dirty_ = false;
  bool reached_ = false;
  bool hasPath_ = false;
  PointGraph* graph_ = nullptr;
  std::uint64_t graphVersion_ = 0;
  std::uint64_t graphScan_ = 0;
  std::vector<int> path_;
  std::size_t next_ = 0;
  std::uint64_t searches_ = 0;
};

}  // namespace shelter
