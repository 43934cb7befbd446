#pragma once
// A point of the visitors' network: a node of the scene's first point graph. A point that
// belongs to a building joins the network only once that building is built; a visitor
// that has chosen the point as its target claims it until it leaves.
#include "engine/core/Component.h"

namespace shelter {
class PointGraph;
}

namespace shelter::game {

class Building;
class Visitor;

class VisitorPathPoint : public Component {
 public:
  // Editor-set.
  Building* building = nullptr;
  bool Walkable = true;

  // The visitor that has claimed this point as its target, or none.
  game::Visitor* visitor = nullptr;

  void Start() override;
  void OnDestroy() override;

  // Sets the point's walkable state and its node's flag in the graph.
  void SetWalkable(bool val);
  // This point's node in the scene's first point graph, or -1 when that graph has no node
  // made from this point's object (an authoring error, logged once).
  int CurrentNode();
  int CurrentNode() const { return currentNode; }

 private:
  void OnBuilt();
  PointGraph* Graph() const;

  int currentNode = -1;
  bool reportedMissing = false;
  bool subscribed = false;
};

}  // namespace shelter::game
