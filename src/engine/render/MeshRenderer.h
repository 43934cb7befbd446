#pragma once
// Draws a mesh with materials. Data only: the front end walks RenderWorld's list each frame
// and draws what is visible.
//
// Materials are shared between renderers (one material for every crate). The first call
// to material() gives this renderer a private copy, so code that tints one junk leaves the
// others alone; sharedMaterial() is then that copy, as in the engine the game was
// designed for. Setting a shared material drops the copy.
#include "engine/core/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <span>
#include <vector>

namespace shelter {

class ComponentRegistry;
class Outline;
class RenderWorld;

class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  explicit MeshRenderer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material = nullptr);

  std::shared_ptr<const Mesh> mesh;
  bool castShadows = true;
  bool receiveShadows = true;

  // Slot 0; null when the renderer has none.
  const std::shared_ptr<Material>& sharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // This renderer's own copy of slot 0, made on the first call; null (and logged) when
  // there is nothing to copy.
  std::shared_ptr<Material> material();
  bool hasOwnMaterial() const { return ownMaterial_; }

  // Every slot; the front end draws the mesh once per material.
  std::span<const std::shared_ptr<Material>> sharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

  // Active, enabled, with a mesh and a material: what the front end draws.
  bool visible() const;
  Bounds localBounds() const;
  // Recomputed only after the object or the mesh changed.
  Bounds worldBounds() const;

  // The object's flags, for batching static geometry and for listings.
  bool isStatic() const;
  bool hideInListing() const;
  // The outline that applies to this renderer (its own object's or an ancestor's), or null.
  const Outline* outline() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  // Scene files set the material slots directly.
  friend void RegisterRenderComponents(ComponentRegistry& registry);

  std::vector<std::shared_ptr<Material>> materials_;
  bool ownMaterial_ = false;
  RenderWorld* world_ = nullptr;
  friend class RenderWorld;
  std::size_t worldSlot_ = 0;  // position in the render world's list while listed
  mutable Bounds worldBounds_;
  mutable std::uint64_t boundsVersion_ = 0;
  mutable const Mesh* boundsMesh_ = nullptr;
};

}  // namespace shelter
