#pragma once
// Turns the scene's live renderers into what the GPU draws this frame: one instance per
// visible renderer and material slot, culled against the camera's frustum, split into
// the opaque pass, the outline pass and the back-to-front see-through pass. No GL here,
// so the rules (dirt, emission, opacity, outlines) are tested without a display.
//
// A shared primitive of any size is drawn as its shape's unit mesh stretched by the
// instance's matrix, so boxes, planks and patches of every size share one mesh, and so one
// instanced call.
#include "app/desktop/MeshInstance.h"

#include <glm/mat4x4.hpp>

#include <glm/vec3.hpp>

#include <memory>
#include <unordered_map>
#include <vector>

namespace shelter {
class Material;
class MeshRenderer;
class Scene;
struct Bounds;
struct Mesh;
}  // namespace shelter

namespace shelter::app {

struct DrawLists {
  std::vector<DrawItem> opaque;
  std::vector<DrawItem> outlines;
  std::vector<DrawItem> transparent;
  void Clear() {
    opaque.clear();
    outlines.clear();
    transparent.clear();
  }
};

class DrawListBuilder {
 public:
  // Fills `out` (reusing its storage) from the scene's RenderWorld as seen by `viewProj`.
  // `view` orders the see-through pass.
  void Build(const Scene& scene, const glm::mat4& view, const glm::mat4& viewProj, DrawLists& out) const;

  // A material's properties as the shaders take them; true when it must be blended.
  static bool Resolve(const Material& material, MeshInstance& out);
  // Whether an axis-aligned world box touches the frustum of `viewProj`.
  static bool InFrustum(const glm::mat4& viewProj, const Bounds& box);

 private:
  // What a renderer's mesh is drawn as: the unit mesh of its shape and the stretch that
  // gives it back its size; no mesh when it is drawn as it is (custom or edited meshes).
  struct UnitShape {
    std::weak_ptr<const Mesh> source;
    std::shared_ptr<const Mesh> mesh;
    glm::vec3 scale{1.f};
  };
  const UnitShape& UnitOf(const std::shared_ptr<const Mesh>& mesh) const;
  void Add(const MeshRenderer& renderer, const glm::mat4& view, DrawLists& out) const;

  // By the renderers' meshes; filled the first time a mesh is seen, so a steady frame only
  // looks up.
  mutable std::unordered_map<const Mesh*, UnitShape> units_;
};

}  // namespace shelter::app
