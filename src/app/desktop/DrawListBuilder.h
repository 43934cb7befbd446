#pragma once
// Turns the scene's live renderers into what the GPU draws this frame: one instance per
// visible renderer and material slot, culled against the camera's frustum, split into
// the opaque pass, the outline pass and the back-to-front see-through pass. No GL here,
// so the rules (dirt, emission, opacity, outlines) are tested without a display.
//
// A shared primitive of any size is drawn as its shape's unit mesh stretched by the
// instance's matrix, so boxes, planks and patches of every size share one mesh, and so one
// instanced call. Spheres and capsules come in a few levels of detail: each copy takes the
// coarsest whose outline stays within half a pixel of the true circle at its size on the
// screen, so small and far copies cost the software rasteriser a fraction of their
// triangles while the picture stays the same. Copies of one level share a call.
#include "app/desktop/MeshInstance.h"

#include <glm/mat4x4.hpp>

#include <glm/vec3.hpp>

#include <array>
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace shelter {
class Material;
class MeshRenderer;
class Scene;
struct Bounds;
struct Mesh;
struct MeshShape;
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
  DrawListBuilder();

  // Fills `out` (reusing its storage) from the scene's RenderWorld as seen by `viewProj`.
  // `view` orders the see-through pass and the opaque copies of a mesh (near first, so the
  // depth test spares the pixels they hide). `pixelsPerUnit` is how many pixels a unit
  // length one unit in front of the eye covers (projection[1][1] * viewport height / 2):
  // round shapes pick their level of detail from it; 0 draws every shape as authored.
  void Build(const Scene& scene, const glm::mat4& view, const glm::mat4& viewProj, DrawLists& out,
             float pixelsPerUnit = 0.f) const;

  // Segments around a round shape's axis at each level of detail, finest first; a level
  // never has more than the shape was authored with. Level 0 is the shape as authored.
  static constexpr std::array<int, 4> kLevelSegments{0, 16, 10, 6};
  // The level for a round shape of `radiusPixels` on the screen: the coarsest whose
  // polygon strays at most half a pixel from the circle.
  static int LevelFor(float radiusPixels);
  // The mesh a round primitive is drawn with at `level` (the unit shape's, before the
  // instance's stretch): fewer segments, and rings to match.
  static MeshShape LevelShape(const MeshShape& unit, int level);

  // A material's properties as the shaders take them; true when it must be blended.
  static bool Resolve(const Material& material, MeshInstance& out);
  // Whether an axis-aligned world box touches the frustum of `viewProj`.
  static bool InFrustum(const glm::mat4& viewProj, const Bounds& box);

 private:
  // What a renderer's mesh is drawn as: the unit mesh of its shape and the stretch that
  // gives it back its size; no mesh (levels[0] empty) when it is drawn as it is (custom or
  // edited meshes).
  struct UnitShape {
    std::weak_ptr<const Mesh> source;
    // By level of detail; only round shapes fill more than the first.
    std::array<std::shared_ptr<const Mesh>, kLevelSegments.size()> levels;
    glm::vec3 scale{1.f};
    bool round = false;
  };
  const UnitShape& UnitOf(const std::shared_ptr<const Mesh>& mesh) const;
  void Add(const MeshRenderer& renderer, const glm::mat4& view, float pixelsPerUnit, DrawLists& out) const;

  // By the renderers' meshes; filled the first time a mesh is seen, so a steady frame only
  // looks up. A mesh first seen in play (a piece of a size not made before) takes one of
  // the nodes made with the builder, so the frame that draws it allocates nothing.
  using Units = std::unordered_map<const Mesh*, UnitShape>;
  static constexpr std::size_t kSpareUnits = 256;
  mutable Units units_;
  mutable std::vector<Units::node_type> spareUnits_;
};

}  // namespace shelter::app
