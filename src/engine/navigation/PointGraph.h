#pragma once
// A graph of points for path finding. Each node is a scene object (its position is the
// node's position, read when the graph is built); connections are authored pairs of
// objects, walked both ways, with the straight-line distance as their length. Nodes are
// walkable or not; paths never pass through a node that is not walkable.
//
// Paths come from Boost.Graph's A* over the nodes that are walkable. All search memory is
// sized when the graph is built, so a search allocates nothing. Cost: a search visits at
// most every node and connection once (O((V + E) log V)); FindNode and NearestNode walk
// the node list (O(V)).
#include "engine/core/Component.h"
#include "engine/render/DebugDraw.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace shelter {

class GameObject;

struct PointConnection {
  GameObject* from = nullptr;
  GameObject* to = nullptr;
};

class PointGraph : public Component, public GizmoSource {
 public:
  static constexpr int kNoNode = -1;

  PointGraph();
  ~PointGraph() override;

  // Editor-set. The nodes are `nodes`, then every child of `root` (when set), in order;
  // an object listed twice is one node.
  std::vector<GameObject*> nodes;
  GameObject* root = nullptr;
  std::vector<PointConnection> connections;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // The debug view: nodes, and connections green where both ends are walkable.
  void DrawGizmos(DebugDraw& draw) override;

  // Builds the nodes and connections from the fields above; every node starts walkable.
  // Awake does it; call it again after changing the fields.
  void Scan();

  int NodeCount() const { return static_cast<int>(nodeObjects_.size()); }
  GameObject& NodeObject(int node) const { return *nodeObjects_[static_cast<std::size_t>(node)]; }
  const glm::vec3& NodePosition(int node) const { return positions_[static_cast<std::size_t>(node)]; }
  // The nodes at the other end of the node's connections, in the order they were authored.
  std::span<const int> Neighbours(int node) const;
  // The node made from this object, or kNoNode.
  int FindNode(const GameObject& object) const;
  // The node nearest to a point (ties: the first), or kNoNode for an empty graph.
  int NearestNode(const glm::vec3& point) const;

  bool IsWalkable(int node) const { return walkable_[static_cast<std::size_t>(node)] != 0; }
  void SetWalkable(int node, bool walkable);
  // Changes with every change of a walkable flag, so agents know when to look again.
  std::uint64_t walkableVersion() const { return walkableVersion_; }
  // Changes with every Scan, which may renumber the nodes.
  std::uint64_t scanCount() const { return scanCount_; }

  // The shortest path from `start` to `goal` through walkable nodes, written into `out`
  // (start first). The start node may itself be unwalkable (one stands where one stands);
  // the goal must be walkable unless it is the start. False, with `out` empty, when no
  // path exists. `out` should hold NodeCount() entries of capacity to stay allocation-free.
  bool FindPath(int start, int goal, std::vector<int>& out) const;

 private:
  struct Search;

  std::vector<GameObject*> nodeObjects_;
  std::vector<glm::vec3> positions_;
  std::vector<std::uint8_t> walkable_;
  // Connections in compressed rows: node i's neighbours are targets_[offsets_[i] ... offsets_[i + 1]).
  std::vector<int> offsets_;
  std::vector<int> targets_;
  std::unique_ptr<Search> search_;
  std::uint64_t walkableVersion_ = 0;
  std::uint64_t scanCount_ = 0;
};

}  // namespace shelter
