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

  // In no particular order: adding appends, removing moves the last one into the gap,
  // so both take constant time however many renderers the scene holds.
  std::span<MeshRenderer* const> renderers() const { return renderers_; }
  std::span<Outline* const> outlines() const { return outlines_; }
  // The enabled outline nearest above the renderer (its own object first), or null;
  // costs the renderer's depth, not the number of outlines.
  const Outline* OutlineOf(const MeshRenderer& renderer) const;

 private:
  friend class MeshRenderer;
  friend class Outline;
  void Add(MeshRenderer& renderer);
  void Remove(MeshRenderer& renderer);
  void Add(Outline& outline);
  void Remove(Outline& outline);
  template <class T> static void AddListed(std::vector<T*>& list, T& item);
  template <class T> static void RemoveListed(std::vector<T*>& list, T& item);

  std::vector<MeshRenderer*> renderers_;
  std::vector<Outline*> outlines_;
};

}  // namespace shelter
