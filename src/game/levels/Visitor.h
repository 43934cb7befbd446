#pragma once
// A person strolling through the shelter: walks to a free point of the network joined to
// its start point through walkable points, stays there a while, then picks again. The
// path agent on the same object does the walking. The celebration may send a visitor to a
// fixed point for good (SetPoint).
//
// Choosing searches the point graph breadth first with work buffers shared by every
// visitor, sized once for the graph, so it allocates nothing; it runs only in frames in
// which the visitor has no target.
#include "engine/core/Component.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace shelter {
class AnimationClip;
class AnimationPlayer;
class PathAgent;
class PointGraph;
}  // namespace shelter

namespace shelter::game {

class VisitorPathPoint;

class Visitor : public Component {
 public:
  enum class State { Choosing, Walking, Staying, Settled };

  // Editor-set.
  VisitorPathPoint* startPoint = nullptr;
  glm::vec2 stayDurationRange{2.f, 5.f};
  AnimationPlayer* animationPlayer = nullptr;
  std::shared_ptr<const AnimationClip> movementClip;
  std::shared_ptr<const AnimationClip> idleClip;

  void Awake() override;
  void Update() override;

  // The agent's maximum speed.
  float Speed() const;
  void SetSpeed(float speed);
  // Sends the visitor to a fixed point for good: the point becomes walkable and the
  // target, without being claimed.
  void SetPoint(VisitorPathPoint* point);
  // The active path point nearest to the visitor becomes its start point.
  void SetStartPoint();

  VisitorPathPoint* Target() const { return target; }
  State CurrentState() const;
  static std::string_view StateName(State state);
  float StayOnPointDuration() const { return stayOnPointDuration; }

 private:
  void ChooseTarget();
  void Play(const std::shared_ptr<const AnimationClip>& clip);
  float DrawStay();

  PathAgent* ai = nullptr;
  VisitorPathPoint* target = nullptr;
  float stayTime = 0.f;
  float stayOnPointDuration = 0.f;
  bool customPointSet = false;
  // Reached the target in this visitor's last update.
  bool atTarget = false;

  // Shared by all visitors and left empty after each search. The queue is a list read
  // from `toVisitHead` on; `visitedStamp` marks the nodes already in the reachable list
  // for the search numbered `searchStamp`, so the check costs nothing; `pointOfNode`
  // caches each node's path point (null: not looked up yet).
  static std::vector<int> toVisitBuffer;
  static std::vector<int> reachablyPointsBuffer;
  static std::vector<VisitorPathPoint*> potentialTargetsBuffer;
  static std::vector<std::uint32_t> visitedStamp;
  static std::vector<VisitorPathPoint*> pointOfNode;
  static std::uint64_t buffersGraph;
  static std::uint64_t buffersGraphScan;
  static std::uint64_t buffersHierarchy;
  static std::uint32_t searchStamp;
};

}  // namespace shelter::game
