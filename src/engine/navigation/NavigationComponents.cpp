/*
 * Registers the navigation types and their fields by name with a component registry;
 * PointConnection goes in as a struct because it is no component itself but the element type of
 * PointGraph's connections.
 */
#include "engine/navigation/NavigationComponents.h"

#include "engine/navigation/PathAgent.h"
#include "engine/navigation/PointGraph.h"
#include "engine/scene/ComponentRegistry.h"

namespace shelter {

void RegisterNavigationComponents(ComponentRegistry& registry) {
  registry.Struct<PointConnection>("PointConnection")
      .Field("from", &PointConnection::from)
      .Field("to", &PointConnection::to);
  registry.Add<PointGraph>()
      .Field("nodes", &PointGraph::nodes,
             "points of the graph besides the children of root (the later levels' path points)")
      .Field("root", &PointGraph::root,
             "every child of this object is a point of the graph")
      .Field("connections", &PointGraph::connections,
             "pairs of points (from, to) walked both ways");
  // Just the three tuning values are registered; the destination and the path are run-time state.
  registry.Add<PathAgent>()
      .Field("maxSpeed", &PathAgent::maxSpeed)
      .Field("reachDistance", &PathAgent::reachDistance)
      .Field("rotationSpeed", &PathAgent::rotationSpeed);
}

}  // namespace shelter
