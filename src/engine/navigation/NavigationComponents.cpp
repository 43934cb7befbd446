/*
 * Describes the point graph and the path agent to the component registry by pairing strings with
 * member pointers. The strings are independent of the C++ names, so renaming a member does not
 * rename its registered field.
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
      .Field("nodes", &PointGraph::nodes)
      .Field("root", &PointGraph::root)
      .Field("connections", &PointGraph::connections);
  // Just the tuning values are registered; destination and route are state the agent builds while
  // running.
  registry.Add<PathAgent>()
      .Field("maxSpeed", &PathAgent::maxSpeed)
      .Field("reachDistance", &PathAgent::reachDistance)
      .Field("rotationSpeed", &PathAgent::rotationSpeed);
}

}  // namespace shelter
