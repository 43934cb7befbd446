/*
 * Builds child objects with mesh renderers from a list of parts, wraps that step as a prefab, and
 * measures a built tree. The prefab's function owns its parts and hands them to BuildModel for the
 * root it is given.
 */
#include "engine/render/Model.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"

namespace shelter {

void BuildModel(GameObject& root, std::span<const ModelPart> parts) {
  for (const ModelPart& part : parts) {
    GameObject& child = root.scene().CreateObject(part.name, &root);
    child.transform().SetLocalPosition(part.position);
    child.transform().SetLocalEulerAngles(part.eulerAngles);
    child.transform().SetLocalScale(part.scale);
    auto material = part.material;
    if (!material) {
      material = std::make_shared<Material>(part.name);
      material->SetColor(part.color);
    }
    auto& renderer = child.AddComponent<MeshRenderer>(Mesh::Primitive(part.shape), std::move(material));
    renderer.castShadows = part.castShadows;
  }
}

CodePrefab ModelPrefab(std::string name, std::vector<ModelPart> parts) {
  return CodePrefab(std::move(name), [parts = std::move(parts)](GameObject& root) { BuildModel(root, parts); });
}

std::optional<Bounds> ModelBounds(const GameObject& root) {
  std::vector<MeshRenderer*> renderers;
  root.GetComponentsInChildren(renderers, true);
  std::optional<Bounds> out;
  for (const MeshRenderer* r : renderers) {
    // Without a mesh, worldBounds() would still give a default box, transformed, and stretch the
    // result.
    if (!r->mesh) continue;
    const Bounds b = r->worldBounds();
    // The first box starts the union: x spans 2 to 3 and 5 to 6 give 2 to 6.
    if (out) {
      out->Encapsulate(b);
    } else {
      out = b;
    }
  }
  return out;
}

}  // namespace shelter
