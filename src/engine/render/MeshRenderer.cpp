/*
 * Keeps a renderer's mesh and material slots and answers what is asked about them: visibility,
 * bounds and outline. Enabling lists the component in the scene's RenderWorld and disabling
 * unlists it; the pointer held in between also serves the outline lookup. The ownMaterial_ flag
 * marks slot 0 as a private copy: material() sets it, and both setters clear it.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderWorld.h"

namespace shelter {

MeshRenderer::MeshRenderer(std::shared_ptr<const Mesh> m, std::shared_ptr<Material> material) : mesh(std::move(m)) {
  if (material) materials_.push_back(std::move(material));
}

const std::shared_ptr<Material>& MeshRenderer::sharedMaterial() const {
  static const std::shared_ptr<Material> none;
  return materials_.empty() ? none : materials_.front();
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  ownMaterial_ = false;
  if (materials_.empty()) {
    if (material) materials_.push_back(std::move(material));
    return;
  }
  // Null removes slot 0 instead of storing a null, so slots A and B become just B, now in slot 0.
  if (!material) {
    materials_.erase(materials_.begin());
    return;
  }
  materials_.front() = std::move(material);
}

std::shared_ptr<Material> MeshRenderer::material() {
  if (ownMaterial_) return materials_.front();
  if (materials_.empty() || !materials_.front()) {
    Log::Errorf("MeshRenderer on '{}': no material to copy", gameObject().path());
    return nullptr;
  }
  // Only slot 0 is copied; further slots stay shared.
  auto copy = std::make_shared<Material>(*materials_.front());
  copy->SetName(copy->name() + " (Instance)");
  materials_.front() = copy;
  ownMaterial_ = true;
  return copy;
}

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  std::erase(materials, nullptr);
  materials_ = std::move(materials);
  ownMaterial_ = false;
}

bool MeshRenderer::visible() const { return isActiveAndEnabled() && mesh && !materials_.empty(); }

Bounds MeshRenderer::localBounds() const { return mesh ? mesh->bounds : Bounds{}; }

Bounds MeshRenderer::worldBounds() const {
  const std::uint64_t version = transform().worldVersion();
  // Both keys must match: the version covers a moved object, the address covers a mesh swapped
  // while the transform stayed put.
  if (version == boundsVersion_ && mesh.get() == boundsMesh_) return worldBounds_;
  worldBounds_ = localBounds().Transformed(transform().localToWorldMatrix());
  boundsVersion_ = version;
  boundsMesh_ = mesh.get();
  return worldBounds_;
}

bool MeshRenderer::isStatic() const { return gameObject().isStatic; }
bool MeshRenderer::hideInListing() const { return gameObject().hideInListing; }

const Outline* MeshRenderer::outline() const { return world_ ? world_->OutlineOf(*this) : nullptr; }

void MeshRenderer::OnEnable() {
  world_ = &scene().System<RenderWorld>();
  world_->Add(*this);
}

void MeshRenderer::OnDisable() {
  if (world_) world_->Remove(*this);
  world_ = nullptr;
}

}  // namespace shelter
