/*
 * Keeps a point's walkable flag and its graph node in step. At start the flag comes from the
 * building's built state, or from the editor-set value when there is no building; the built
 * callback later turns it on. Both paths go through SetWalkable, which looks the node up on
 * demand.
 */
#include "game/levels/VisitorPathPoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/navigation/Pathfinding.h"
#include "engine/navigation/PointGraph.h"
#include "game/buildings/Building.h"

namespace shelter::game {

void VisitorPathPoint::Start() {
  if (!building) {
    SetWalkable(Walkable);
    return;
  }
  SetWalkable(building->IsBuilt());
  building->Built.Add(this, &VisitorPathPoint::OnBuilt);
  subscribed = true;
}

void VisitorPathPoint::OnDestroy() {
  if (subscribed && building && !building->IsDestroyed()) building->Built.Remove(this, &VisitorPathPoint::OnBuilt);
}

void VisitorPathPoint::OnBuilt() { SetWalkable(true); }

PointGraph* VisitorPathPoint::Graph() const {
  auto* pathfinding = scene().FindSystem<Pathfinding>();
  return pathfinding ? pathfinding->FirstGraph() : nullptr;
}

int VisitorPathPoint::CurrentNode() {
  // Only a found node is cached: after a miss the next call searches again, though the error is
  // logged once.
  if (currentNode >= 0) return currentNode;
  if (PointGraph* graph = Graph()) currentNode = graph->FindNode(gameObject());
  if (currentNode < 0 && !reportedMissing) {
    reportedMissing = true;
    Log::Errorf("VisitorPathPoint \"{}\" is not a node of the scene's point graph", gameObject().path());
  }
  return currentNode;
}

void VisitorPathPoint::SetWalkable(bool val) {
  Walkable = val;
  const int node = CurrentNode();
  if (node >= 0) Graph()->SetWalkable(node, val);
}

}  // namespace shelter::game
