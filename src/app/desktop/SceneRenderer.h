#pragma once
// Draws the scene's meshes from a camera: the opaque pass lit by a sun and a sky/ground
// ambient, the outline pass (inverted hulls pushed out along the normals by the
// outline's width in pixels) and the see-through pass, back to front. Copies of one mesh
// go out as one instanced draw call whatever their materials, which keeps the shelter's
// hundreds of junk pieces to a few dozen calls; small spheres and capsules are drawn with
// fewer triangles (DrawListBuilder's levels of detail).
#include "app/desktop/DrawListBuilder.h"
#include "app/desktop/GpuMeshCache.h"
#include "app/desktop/RenderStats.h"
#include "app/desktop/ShaderProgram.h"
#include "app/desktop/StreamBuffer.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include <span>
#include <string>
#include <vector>

namespace shelter {
class Scene;
}

namespace shelter::app {

class SceneRenderer {
 public:
  // False with the reason when the shaders do not build.
  bool Init(std::string& error);
  void Draw(const Scene& scene, const glm::mat4& view, const glm::mat4& projection, glm::ivec2 viewport,
            RenderStats& stats);

  const DrawLists& lastLists() const { return lists_; }
  // Off, every copy goes out in a call of its own: the reference the batched picture is
  // checked against, and a way to see what batching saves.
  void SetInstancing(bool on) { instancing_ = on; }
  // Off, spheres and capsules are drawn as authored at any size: the reference the coarser
  // levels are checked against.
  void SetLevelsOfDetail(bool on) { levelsOfDetail_ = on; }

 private:
  struct Pass {
    std::span<const DrawItem> items;
    std::size_t firstInstance;
  };
  void UploadInstances();
  void DrawPass(const Pass& pass, RenderStats& stats);
  void PointInstanceAttributes(std::size_t firstInstance) const;
  void SetFrontFace(const glm::mat4& view) const;

  ShaderProgram lit_;
  ShaderProgram outline_;
  GLint litViewProj_ = -1;
  GLint outlineViewProj_ = -1;
  GLint outlineViewport_ = -1;
  GpuMeshCache meshes_;
  StreamBuffer instanceBuffer_;
  DrawListBuilder builder_;
  DrawLists lists_;
  std::vector<MeshInstance> staging_;
  // Whether the engine's meshes wind counter-clockwise in a right-handed reading.
  bool meshesCounterClockwise_ = true;
  bool instancing_ = true;
  bool levelsOfDetail_ = true;
};

}  // namespace shelter::app
