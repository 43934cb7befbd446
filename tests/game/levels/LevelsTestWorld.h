/*
 * Builds a navigation scene step by step and then plays it at a fixed frame time. The lifecycle is
 * suspended from construction, so points, connections, buildings and visitors are created first,
 * and Begin wakes them together with their fields already set; Run then advances time.
 */
#pragma once
// A small world for the levels' tests, built in code: a point graph whose nodes are path
// points under "Points", visitors with path agents, buildings.
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/navigation/PathAgent.h"
#include "engine/navigation/PointGraph.h"
#include "game/buildings/Building.h"
#include "game/levels/Visitor.h"
#include "game/levels/VisitorPathPoint.h"

#include <glm/vec3.hpp>

#include <string>
#include <utility>
#include <vector>

namespace shelter::game::testing {

class LevelsWorld {
 public:
  LevelsWorld() {
    scene.SuspendLifecycle();
    points = &scene.CreateObject("Points");
    graph = &scene.CreateObject("Graph").AddComponent<PointGraph>();
    graph->root = points;
  }

  // A point given a building depends on it being built; without one it is open from the start.
  VisitorPathPoint& Point(const std::string& name, glm::vec3 position, Building* building = nullptr) {
    GameObject& o = scene.CreateObject(name, points);
    o.transform().SetPosition(position);
    auto& p = o.AddComponent<VisitorPathPoint>();
    p.building = building;
    return p;
  }
  // Only records the pair in the graph's list, so make the connections before Begin.
  void Connect(VisitorPathPoint& a, VisitorPathPoint& b) { graph->connections.push_back({&a.gameObject(), &b.gameObject()}); }

  Building& MakeBuilding(const std::string& name) {
    auto& b = scene.CreateObject(name).AddComponent<Building>();
    b.guid = name;
    return b;
  }

  // The visitor is placed exactly on its start point. A reach larger than the map makes any target
  // count as reached at once.
  Visitor& MakeVisitor(const std::string& name, VisitorPathPoint& start, float speed = 2.f, float reach = 0.1f) {
    GameObject& o = scene.CreateObject(name);
    o.transform().SetPosition(start.transform().position());
    auto& agent = o.AddComponent<PathAgent>();
    agent.maxSpeed = speed;
    agent.reachDistance = reach;
    auto& v = o.AddComponent<Visitor>();
    v.startPoint = &start;
    return v;
  }

  // Ends the setup: wakes everything and runs the first frame.
  void Begin(float dt = 0.02f) {
    scene.ResumeLifecycle();
    scene.Frame(dt);
  }
  void Run(float seconds, float dt = 0.02f) {
    const int frames = static_cast<int>(seconds / dt + 0.5f);
    for (int i = 0; i < frames; ++i) scene.Frame(dt);
  }

  Application app;
  Scene scene{app};
  GameObject* points = nullptr;
  PointGraph* graph = nullptr;
};

}  // namespace shelter::game::testing
