#pragma once
// Templates ("prefabs"): named descriptions of an object tree that pools, world controls
// and effects copy at run time. The scene-file loader provides templates read from
// files; code and tests can describe one with a build function.
#include <functional>
#include <string>

namespace shelter {

class GameObject;
class Scene;

class Prefab {
 public:
  virtual ~Prefab() = default;
  virtual const std::string& name() const = 0;
  // Creates the tree's objects and components under `parent` (top level when null).
  // Called with the scene's lifecycle suspended; use Scene::Instantiate to copy.
  virtual GameObject& Build(Scene& scene, GameObject* parent) const = 0;
};

class CodePrefab final : public Prefab {
 public:
  using Fill = std::function<void(GameObject& root)>;
  CodePrefab(std::string name, Fill fill) : name_(std::move(name)), fill_(std::move(fill)) {}
  const std::string& name() const override { return name_; }
  GameObject& Build(Scene& scene, GameObject* parent) const override;

 private:
  std::string name_;
  Fill fill_;
};

}  // namespace shelter
