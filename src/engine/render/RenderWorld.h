#pragma once
// The live renderers and outlines of a scene, kept up to date by the components themselves
// (listed while active and enabled), so the front end and tests never search the scene.
#include "engine/core/Scene.h"

#include <span>
#include <vector>

namespace shelter {

class MeshRenderer;
class Outline;

class RenderWorld final : public SceneSystem {
 public:
  using SceneSystem::SceneSystem;

  // In the order they were enabled.
  std::span<MeshRenderer* const> renderers() const { return renderers_; }
  std::span<Outline* const> outlines() const { return outlines_; }
  // The enabled outline nearest above the renderer (its own object first), or null.
  const Outline* OutlineOf(const MeshRenderer& renderer) const;

 private:
  friend class MeshRenderer;
  friend class Outline;
  void Add(MeshRenderer& renderer);
  void Remove(MeshRenderer& renderer);
  void Add(Outline& outline);
  void Remove(Outline& outline);

  std::vector<MeshRenderer*> renderers_;
  std::vector<Outline*> outlines_;
};

}  // namespace shelter
