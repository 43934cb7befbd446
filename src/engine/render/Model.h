#pragma once
// A model is a few renderers on child objects. Scene templates describe them in data; this
// builds the same shape from code (placeholder art, tests, tools).
#include "engine/core/Color.h"
#include "engine/core/Prefab.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <glm/vec3.hpp>

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace shelter {

class GameObject;

struct ModelPart {
  std::string name = "Part";
  MeshShape shape;
  // Shared as given; when empty, the part gets a material of its own in `color`.
  std::shared_ptr<Material> material;
  Color color = Color::White();
  glm::vec3 position{0.f};
  glm::vec3 eulerAngles{0.f};  // degrees
  glm::vec3 scale{1.f};
  bool castShadows = true;
};

// One child object with a MeshRenderer per part under `root`, in order.
void BuildModel(GameObject& root, std::span<const ModelPart> parts);
CodePrefab ModelPrefab(std::string name, std::vector<ModelPart> parts);
// The world box around every renderer under `root` (inactive ones too); nothing without any.
std::optional<Bounds> ModelBounds(const GameObject& root);

}  // namespace shelter
