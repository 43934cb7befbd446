#pragma once
// A scene with helpers to build physics objects and step whole fixed steps.
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace shelter::test {

// Records every contact reported to its object.
class ContactRecorder : public Component {
 public:
  std::vector<Collider*> entered, exited, collided;
  void OnTriggerEnter(Collider& other) override { entered.push_back(&other); }
  void OnTriggerExit(Collider& other) override { exited.push_back(&other); }
  void OnCollisionEnter(Collider& other) override { collided.push_back(&other); }
};

class PhysicsTest : public ::testing::Test {
 protected:
  // One frame of exactly one fixed step.
  void Step(int steps = 1) {
    for (int i = 0; i < steps; ++i) scene.Frame(Time::kFixedDeltaTime);
  }

  GameObject& Object(const std::string& name, const glm::vec3& position, GameObject* parent = nullptr) {
    GameObject& o = scene.CreateObject(name, parent);
    o.transform().SetPosition(position);
    return o;
  }

  BoxCollider& Box(const std::string& name, const glm::vec3& position, const glm::vec3& size = glm::vec3(1.f),
                   bool trigger = false) {
    auto& box = Object(name, position).AddComponent<BoxCollider>();
    box.size = size;
    box.isTrigger = trigger;
    return box;
  }

  // A sphere with a body; gravity off so it stays where it is put.
  Rigidbody& Ball(const std::string& name, const glm::vec3& position, bool kinematic, bool trigger = false) {
    GameObject& o = Object(name, position);
    auto& sphere = o.AddComponent<SphereCollider>();
    sphere.isTrigger = trigger;
    auto& rb = o.AddComponent<Rigidbody>();
    rb.isKinematic = kinematic;
    rb.useGravity = false;
    return rb;
  }

  PhysicsWorld& world() { return scene.System<PhysicsWorld>(); }

  Application app;
  Scene scene{app};
};

}  // namespace shelter::test
