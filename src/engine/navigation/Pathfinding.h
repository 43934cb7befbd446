#pragma once
// The scene's path-finding instance: the point graphs that are enabled, in the order they
// were enabled. Agents and the game use the first one.
#include "engine/core/Scene.h"

#include <vector>

namespace shelter {

class PointGraph;

class Pathfinding : public SceneSystem {
 public:
  explicit Pathfinding(Scene& scene) : SceneSystem(scene) {}

  // Null while no graph is enabled.
  PointGraph* FirstGraph() const { return graphs_.empty() ? nullptr : graphs_.front(); }
  const std::vector<PointGraph*>& graphs() const { return graphs_; }

  void Register(PointGraph& graph);
  void Unregister(PointGraph& graph);

 private:
  std::vector<PointGraph*> graphs_;
};

}  // namespace shelter
