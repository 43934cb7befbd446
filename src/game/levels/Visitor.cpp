#include "game/levels/Visitor.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/navigation/PathAgent.h"
#include "engine/navigation/Pathfinding.h"
#include "engine/navigation/PointGraph.h"
#include "game/levels/VisitorPathPoint.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <limits>

namespace shelter::game {
namespace {

// Marks a node whose object carries no path point in the cache.
VisitorPathPoint* const kNoPoint = reinterpret_cast<VisitorPathPoint*>(alignof(VisitorPathPoint));

}  // namespace

std::vector<int> Visitor::toVisitBuffer;
std::vector<int> Visitor::reachablyPointsBuffer;
std::vector<VisitorPathPoint*> Visitor::potentialTargetsBuffer;
std::vector<std::uint32_t> Visitor::visitedStamp;
std::vector<VisitorPathPoint*> Visitor::pointOfNode;
std::uint64_t Visitor::buffersGraph = 0;
std::uint64_t Visitor::buffersGraphScan = 0;
std::uint64_t Visitor::buffersHierarchy = 0;
std::uint32_t Visitor::searchStamp = 0;

void Visitor::Awake() {
  ai = GetComponent<PathAgent>();
  if (!ai) Log::Errorf("Visitor \"{}\" has no PathAgent; it stays where it is", gameObject().path());
  stayOnPointDuration = DrawStay();
}

float Visitor::DrawStay() { return scene().random().Range(stayDurationRange.x, stayDurationRange.y); }

float Visitor::Speed() const { return ai ? ai->maxSpeed : 0.f; }

void Visitor::SetSpeed(float speed) {
  if (ai) ai->maxSpeed = speed;
}

void Visitor::SetPoint(VisitorPathPoint* point) {
  if (!point) return;
  point->SetWalkable(true);
  // The point it was heading for would otherwise stay claimed by a visitor that never
  // comes, and be lost to every other visitor for the rest of the game.
  if (target && target->visitor == this) target->visitor = nullptr;
  target = point;
  atTarget = false;
  customPointSet = true;
}

void Visitor::SetStartPoint() {
  std::vector<VisitorPathPoint*> points;
  scene().FindObjectsOfType(points);
  const glm::vec3 here = transform().position();
  float best = std::numeric_limits<float>::infinity();
  for (VisitorPathPoint* point : points) {
    const float d = glm::distance(point->transform().position(), here);
    if (d < best) {
      best = d;
      startPoint = point;
    }
  }
}

Visitor::State Visitor::CurrentState() const {
  if (!target) return customPointSet ? State::Settled : State::Choosing;
  return atTarget ? State::Staying : State::Walking;
}

std::string_view Visitor::StateName(State state) {
  switch (state) {
    case State::Choosing: return "choosing";
    case State::Walking: return "walking";
    case State::Staying: return "staying";
    case State::Settled: return "settled";
  }
  return "";
}

void Visitor::Play(const std::shared_ptr<const AnimationClip>& clip) {
  // Playing a clip that plays already carries it on.
  if (animationPlayer && clip) animationPlayer->Play(clip);
}

void Visitor::Update() {
  if (target) {
    if (ai) ai->SetDestination(target->transform().position());
    atTarget = ai && ai->reachedDestination();
    if (!atTarget) {
      Play(movementClip);
      return;
    }
    Play(idleClip);
    stayTime += scene().time().deltaTime();
    if (stayTime > stayOnPointDuration) {
      stayTime = 0.f;
      stayOnPointDuration = DrawStay();
      // A fixed point was never claimed: it is not released, and the visitor stays on.
      if (target->visitor == this) target->visitor = nullptr;
      target = nullptr;
      atTarget = false;
    }
    return;
  }
  if (customPointSet) return;
  Play(movementClip);
  ChooseTarget();
}

void Visitor::ChooseTarget() {
  auto* pathfinding = scene().FindSystem<Pathfinding>();
  const PointGraph* graph = pathfinding ? pathfinding->FirstGraph() : nullptr;
  if (!graph || !startPoint) return;
  const int start = startPoint->CurrentNode();
  if (start < 0) return;

  const auto count = static_cast<std::size_t>(graph->NodeCount());
  // Another graph, a rescan or a changed hierarchy may renumber nodes or remove points:
  // the cache starts over (without allocating once the buffers have their size).
  if (graph->InstanceId() != buffersGraph || graph->scanCount() != buffersGraphScan ||
      scene().hierarchyVersion() != buffersHierarchy || pointOfNode.size() != count) {
    buffersGraph = graph->InstanceId();
    buffersGraphScan = graph->scanCount();
    buffersHierarchy = scene().hierarchyVersion();
    pointOfNode.assign(count, nullptr);
    visitedStamp.assign(count, 0);
    searchStamp = 0;
    toVisitBuffer.reserve(count);
    reachablyPointsBuffer.reserve(count);
    potentialTargetsBuffer.reserve(count);
  }
  if (++searchStamp == 0) {
    std::fill(visitedStamp.begin(), visitedStamp.end(), 0);
    searchStamp = 1;
  }

  // Breadth first from the start node, which is always taken, through walkable nodes only.
  toVisitBuffer.push_back(start);
  reachablyPointsBuffer.push_back(start);
  visitedStamp[static_cast<std::size_t>(start)] = searchStamp;
  for (std::size_t head = 0; head < toVisitBuffer.size(); ++head) {
    for (const int next : graph->Neighbours(toVisitBuffer[head])) {
      auto& stamp = visitedStamp[static_cast<std::size_t>(next)];
      if (stamp == searchStamp || !graph->IsWalkable(next)) continue;
      stamp = searchStamp;
      reachablyPointsBuffer.push_back(next);
      toVisitBuffer.push_back(next);
    }
  }

  for (const int node : reachablyPointsBuffer) {
    VisitorPathPoint*& point = pointOfNode[static_cast<std::size_t>(node)];
    if (!point) {
      VisitorPathPoint* found = graph->NodeObject(node).GetComponent<VisitorPathPoint>();
      point = found ? found : kNoPoint;
    }
    if (point != kNoPoint && !point->visitor) potentialTargetsBuffer.push_back(point);
  }

  if (!potentialTargetsBuffer.empty()) {
    const int pick = scene().random().Range(0, static_cast<int>(potentialTargetsBuffer.size()));
    target = potentialTargetsBuffer[static_cast<std::size_t>(pick)];
    target->visitor = this;
  }
  toVisitBuffer.clear();
  reachablyPointsBuffer.clear();
  potentialTargetsBuffer.clear();
}

}  // namespace shelter::game
