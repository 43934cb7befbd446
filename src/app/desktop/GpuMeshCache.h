#pragma once
// The GPU copies of the engine's meshes. Primitives are shared by shape, so the whole
// shelter needs only a handful; a mesh is uploaded the first time a renderer shows it and
// re-uploaded only if its memory is reused by a different mesh.
#include "app/desktop/GlHandle.h"

#include <memory>
#include <unordered_map>

namespace shelter {
struct Mesh;
}

namespace shelter::app {

struct GpuMesh {
  std::weak_ptr<const Mesh> source;
  GlVertexArray vao;
  GlBuffer vertices;
  GlBuffer indices;
  GLsizei indexCount = 0;
};

class GpuMeshCache {
 public:
  // Vertex attribute slots every mesh VAO uses; the instance attributes follow them.
  static constexpr GLuint kPosition = 0;
  static constexpr GLuint kNormal = 1;

  // The uploaded copy of `mesh`, which `owner` keeps alive.
  const GpuMesh& Get(const std::shared_ptr<const Mesh>& owner);
  std::size_t size() const { return meshes_.size(); }

 private:
  static void Upload(const Mesh& mesh, GpuMesh& gpu);

  std::unordered_map<const Mesh*, GpuMesh> meshes_;
};

}  // namespace shelter::app
