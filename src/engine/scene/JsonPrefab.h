#pragma once
// A template read from a scene or template file. Copying it (Scene::Instantiate) builds its
// objects and components afresh and resolves its references inside the copy.
#include "engine/core/Prefab.h"

#include <nlohmann/json.hpp>

#include <string>

namespace shelter {

class SceneFile;

class JsonPrefab final : public Prefab {
 public:
  JsonPrefab(const SceneFile& file, std::string name, const std::string& fileName, const nlohmann::json& node)
      : file_(file), name_(std::move(name)), fileName_(fileName), node_(node) {}

  const std::string& name() const override { return name_; }
  // A copy that cannot be completed (a reference outside the template that is gone) logs
  // the reason and leaves that field empty; the files were checked when the scene loaded.
  GameObject& Build(Scene& scene, GameObject* parent) const override;

  const std::string& fileName() const { return fileName_; }
  const nlohmann::json& node() const { return node_; }

 private:
  const SceneFile& file_;
  std::string name_;
  const std::string& fileName_;
  const nlohmann::json& node_;
};

}  // namespace shelter
