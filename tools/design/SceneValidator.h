#pragma once
// `shelter-design validate`: what is wrong with a scene, each problem naming the file, the
// object path, the component and the field. The checks read the built scene; nothing of
// the game runs.
#include "design/DesignScene.h"

#include <string>
#include <vector>

namespace shelter::design {

class SceneValidator {
 public:
  // `referenceProblems` are those the build listed; they come first. With `warnings`,
  // what is allowed but probably not meant (a price nothing reads, a level that cannot pay
  // for itself) is listed there.
  static std::vector<std::string> Check(DesignScene& scene, std::vector<std::string> referenceProblems,
                                        std::vector<std::string>* warnings = nullptr);

  static void CheckGuids(DesignScene& scene, std::vector<std::string>& out);
  static void CheckJunkTools(DesignScene& scene, std::vector<std::string>& out);
  static void CheckLevelLists(DesignScene& scene, std::vector<std::string>& out);
  static void CheckBuildingRequirements(DesignScene& scene, std::vector<std::string>& out);
  static void CheckPathPoints(DesignScene& scene, std::vector<std::string>& out);
  static void CheckJunkRewards(DesignScene& scene, std::vector<std::string>& out);
  static void CheckBridges(DesignScene& scene, std::vector<std::string>& out);
  static void CheckLevelBounds(DesignScene& scene, std::vector<std::string>& out);
  static void CheckPointGraphReach(DesignScene& scene, std::vector<std::string>& out);
  // Warnings.
  static void CheckChoicePrices(DesignScene& scene, std::vector<std::string>& out);
  static void CheckLevelBudgets(DesignScene& scene, std::vector<std::string>& out);
};

}  // namespace shelter::design
