#pragma once
// `shelter-design new-level`: the next area beyond the last level, scaffolded from the
// last one. Into a template file of its own (`levelN.json` beside the last level's file):
// the level (its bounds, enabler, music, path points, a visitor, animals and the
// celebration), an empty junk list and an empty list of places under save handlers, the
// bridge into it (with its GameLevelAnalyticsTracker) and the river, ground and path piece
// of the world between. Beside that: the gate in the last level that shows the bridge once
// that level is complete, the world's walls moved out past the new area, the far edge
// moved from the last level to the new one, and the new path points joined into the
// scene's first point graph. What is left for the designer is junk and places.
#include "design/DesignOperations.h"

#include <string>

namespace shelter::design {

struct NewLevelPlan {
  std::string file;          // the new template file's path
  Json document;             // its content
  std::string templateFile;  // the entry for the scene's templateFiles
  int levelIndex = 0;
  std::vector<std::string> notes;
};

// Changes the scene's documents (scene and template files, marked changed) and returns the
// new file; problems when the scene has no level to continue from.
OperationReport PlanNewLevel(DesignScene& scene, NewLevelPlan& plan);

}  // namespace shelter::design
